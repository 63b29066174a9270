pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Room
import Pelmora.Social
import Pelmora.Account

// A friendly room at a glance: its code and board, and who sits at its four seats.
PopupView {
    id: view

    required property RoomDetailsPanel self

    objectName: "RoomDetailsPanel"
    panel: self
    title: Tr.text("Room-Details-Title")

    Row {
        id: summary

        width: parent.width
        spacing: Theme.gap

        Well {
            width: 110
            height: 110
            radius: Theme.smallRadius

            Picture {
                objectName: "BoardImage"
                anchors { fill: parent; margins: 6 }
                name: view.self.boardImage
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 110 - Theme.gap
            spacing: 2

            Label { width: parent.width; color: Theme.quiet; bold: false; text: Tr.text("Room-Code") }
            Label {
                objectName: "RoomID"
                width: parent.width
                size: Theme.title
                direction: Label.LeftToRight
                text: view.self.roomId
            }
        }
    }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        spacing: 10
        // The seats keep their order in either language, as the table does.
        LayoutMirroring.enabled: false

        Repeater {
            model: view.self.players

            Item {
                id: seat

                required property var modelData
                required property int index
                readonly property bool free: (modelData.name ?? "") === ""

                objectName: "Player0" + (index + 1)
                width: (summary.width - 10) / 2
                height: 128

                Well { anchors.fill: parent; radius: Theme.smallRadius }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 12
                    spacing: 8

                    Avatar {
                        objectName: "Picture"
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 64
                        opacity: seat.free ? 0.35 : 1
                        avatarUrl: seat.modelData.avatarUrl ?? ""
                        userId: seat.modelData.userId ?? ""
                    }
                    Label {
                        objectName: "Name"
                        width: parent.width
                        centered: true
                        direction: Label.Content
                        color: seat.free ? Theme.quiet : Theme.text
                        text: seat.free ? Tr.text("Room-Details-Free-Seat") : seat.modelData.name
                    }
                }
            }
        }
    }
    Row {
        width: parent.width
        spacing: Theme.gap

        SlabButton {
            objectName: "CancelButton"
            width: (parent.width - Theme.gap) / 2
            tone: Theme.plum
            text: Tr.text("Cancel")
            onClicked: view.self.Cancel()
        }
        SlabButton {
            objectName: "JoinButton"
            width: (parent.width - Theme.gap) / 2
            tone: Theme.teal
            text: Tr.text("Friendly-Join")
            onClicked: view.self.Join()
        }
    }
}
