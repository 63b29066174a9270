pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

SidePageFrame {
    id: view

    required property VostrelundPanel self
    // A wide or a squat window has a smaller logo and smaller pictures, so that the way to write
    // to us shows without scrolling.
    readonly property bool compact: Device.landscape || height < 900

    // Each entry of `sites` is [name, picture].
    component Sites: Row {
        id: row

        property var sites
        property real pictureSize

        width: parent.width
        spacing: 8

        Repeater {
            model: row.sites

            Pressable {
                id: site

                required property var modelData

                objectName: modelData[0] + "Button"
                width: (row.width + row.spacing) / row.sites.length - row.spacing
                height: row.pictureSize + 46
                onClicked: view.self.OpenLink(modelData[0])

                Panel { anchors.fill: parent }
                Picture {
                    y: 12
                    width: parent.width
                    height: row.pictureSize
                    name: site.modelData[1]
                }
                Label {
                    anchors { bottom: parent.bottom; bottomMargin: 9 }
                    width: parent.width
                    text: Tr.text("About-" + site.modelData[0])
                    size: Theme.small
                    centered: true
                }
            }
        }
    }

    page: self
    title: Tr.text("Side-About")
    pageWidth: Device.landscape ? 940 : Theme.pageWidth

    ScrollColumn {
        id: list

        anchors.fill: parent
        spacing: 8

        // On a wide window the way to write to us stands beside the rest.
        Grid {
            id: halves

            readonly property real cell: (width - (columns - 1) * columnSpacing) / columns

            width: parent.width
            columns: Device.landscape ? 2 : 1
            columnSpacing: 24
            rowSpacing: 8

            Column {
                width: halves.cell
                spacing: 8

                Picture {
                    width: parent.width
                    height: view.compact ? 70 : 130
                    name: Tr.pick("brand/logo_en", "brand/logo_ar")
                }
                Label {
                    objectName: "textVersions"
                    width: parent.width
                    text: view.self.textVersions
                    size: Theme.small
                    centered: true
                    direction: Label.LeftToRight
                    color: Theme.quiet
                }
                PageHeading { text: Tr.text("About-Follow") }
                Sites {
                    pictureSize: view.compact ? 28 : 34
                    sites: [["Facebook", "icons/friends"], ["Instagram", "icons/camera"],
                            ["Twitter", "icons/chat"], ["Youtube", "icons/play"]]
                }
                PageHeading { text: Tr.text("About-Games") }
                Sites {
                    pictureSize: view.compact ? 52 : 64
                    sites: [["Tessik", "emblems/2"], ["Vrenk", "emblems/5"], ["Lumbrix", "emblems/9"]]
                }
            }
            Column {
                width: halves.cell
                spacing: 8

                PageHeading { text: Tr.text("About-Contact") }
                TextField { objectName: "Name"; width: parent.width; field: view.self.name }
                TextField { objectName: "Email"; width: parent.width; field: view.self.email }
                TextBox {
                    objectName: "Message"
                    width: parent.width
                    enabled: !view.self.sending
                    field: view.self.message
                }
                SlabButton {
                    objectName: "SendButton"
                    width: parent.width
                    busy: view.self.sending
                    text: Tr.text("About-Send")
                    onClicked: view.self.Send()
                }
            }
        }
    }
}
