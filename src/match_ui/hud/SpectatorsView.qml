import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

// A sheet that slides in from the side: a brass rim, a violet band with the count of those who
// watch, and their names. Its far edge stays off the screen.
Mirrored {
    id: view

    required property Spectators self

    MouseArea {
        objectName: "BackButton"
        anchors.fill: parent
        onClicked: view.self.GoBack()
    }

    Item {
        id: sheet

        // The part of the sheet that lies off the screen, with its rounded corners.
        readonly property real hidden: Theme.radius

        anchors.right: parent.right
        anchors.rightMargin: -hidden - (1 - view.self.slide) * (width + 8)
        anchors.verticalCenter: parent.verticalCenter
        width: 280 + hidden
        // As tall as its names, and then they scroll.
        height: Math.min(460, parent.height - 2 * Theme.margin,
                         band.height + 2 * Theme.gap + 8 + Math.max(2, view.self.count) * 78)

        Blocker {}

        Rectangle {
            anchors { fill: parent; topMargin: 6; bottomMargin: -5; leftMargin: -2 }
            radius: rim.radius
            color: Theme.shadow
        }
        Rectangle {
            id: rim

            anchors.fill: parent
            radius: 26
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.brass.top }
                GradientStop { position: 0.35; color: Theme.brass.bottom }
                GradientStop { position: 1; color: Qt.darker(Theme.brass.bottom, 1.25) }
            }

            Rectangle {
                anchors { fill: parent; margins: 3 }
                radius: rim.radius - 3
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.panelTop }
                    GradientStop { position: 1; color: Theme.panelBottom }
                }

                Lattice { anchors { fill: parent; margins: 7 } strength: 0.035 }
            }
        }

        Item {
            id: band

            x: 3
            y: 3
            width: sheet.width - 6
            height: 60
            // Cuts off the lower corners of the rounded band.
            clip: true

            Rectangle {
                width: band.width
                height: band.height + radius
                radius: rim.radius - 3
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.violet.top }
                    GradientStop { position: 0.75; color: Theme.violet.bottom }
                }

                Lattice { anchors { fill: parent; margins: 7 } strength: 0.1 }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: band.width
                height: 2
                color: Theme.brass.bottom
            }

            Row {
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                spacing: 8

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34
                    height: 34
                    name: "icons/eye"
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.title
                    color: Theme.violet.text
                    shadow: Theme.violet.textShadow
                    text: Tr.text("Spectators")
                }
                Tag {
                    objectName: "SpectatorCount"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: view.self.count > 0
                    tone: Theme.brass
                    direction: Label.LeftToRight
                    text: view.self.count
                }
            }
        }

        IconButton {
            id: close

            objectName: "CloseButton"
            anchors.right: parent.right
            anchors.rightMargin: sheet.hidden + 8
            anchors.verticalCenter: band.verticalCenter
            size: 42
            iconSize: 20
            tone: Theme.brass
            icon: "widgets/close"
            onClicked: view.self.GoBack()
        }

        ContentList {
            anchors.fill: parent
            anchors.margins: Theme.gap + 3
            anchors.rightMargin: sheet.hidden + Theme.gap
            anchors.topMargin: band.y + band.height + Theme.gap
            emptyText: Tr.text("No-Spectators")
            model: view.self.names
            delegate: ListRow {
                id: row

                required property string modelData
                required property int index

                width: ListView.view.width
                text: modelData
                direction: Label.Content
                leading: Label { color: Theme.gold; text: row.index + 1 }
            }
        }
    }
}
