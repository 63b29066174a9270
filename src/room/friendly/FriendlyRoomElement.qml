pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// One listed room: {roomId, shownId, creator, locked, taken, started, voice}. The markers count
// the taken seats, without telling which.
Pressable {
    id: element

    required property var room

    signal joined

    objectName: room.roomId
    height: 84
    onClicked: joined()

    Well {
        anchors.fill: parent
        radius: Theme.smallRadius
    }

    Row {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: 12

        Picture {
            objectName: "Lock"
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            visible: element.room.locked
            name: "icons/lock"
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - status.width - 12 - (element.room.locked ? 42 : 0)
            spacing: 4

            Label {
                objectName: "RoomID"
                width: parent.width
                size: Theme.title
                direction: Label.LeftToRight
                text: element.room.shownId
            }
            Label {
                objectName: "CreatorName"
                width: parent.width
                visible: element.room.creator !== ""
                bold: false
                direction: Label.Content
                color: Theme.quiet
                text: element.room.creator
            }
        }
        // The seats and what a tap does, at the row's far end.
        Column {
            id: status
            anchors.verticalCenter: parent.verticalCenter
            width: 124
            spacing: 8

            Row {
                id: seats
                objectName: "SeatsParent"
                anchors.right: parent.right
                spacing: 6

                Repeater {
                    model: 4

                    Rectangle {
                        id: marker

                        required property int index

                        width: 18
                        height: 18
                        radius: 9
                        color: marker.index < element.room.taken ? Theme.teal.top : Theme.stone.bottom
                    }
                }
                // Its place is kept, so that the seats of every row stand in one column.
                Item {
                    width: 20
                    height: 20

                    Picture {
                        objectName: "VoiceIcon"
                        anchors.fill: parent
                        visible: element.room.voice
                        name: "icons/quiet/mic"
                    }
                }
            }
            Tag {
                objectName: element.room.started ? "WatchObject" : "JoinObject"
                // Under the four seats, not the voice's place after them.
                anchors { horizontalCenter: seats.horizontalCenter; horizontalCenterOffset: -13 }
                tone: element.room.started ? Theme.violet : Theme.teal
                text: Tr.text(element.room.started ? "Friendly-Watch" : "Friendly-Join")
            }
        }
    }
}
