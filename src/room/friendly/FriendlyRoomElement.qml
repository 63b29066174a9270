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
            width: parent.width - 200 - (element.room.locked ? 42 : 0)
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
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 188
            spacing: 8

            Row {
                objectName: "SeatsParent"
                anchors.horizontalCenter: parent.horizontalCenter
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
                Picture {
                    objectName: "VoiceIcon"
                    width: 20
                    height: 20
                    visible: element.room.voice
                    name: "icons/quiet/mic"
                }
            }
            Tag {
                objectName: element.room.started ? "WatchObject" : "JoinObject"
                anchors.horizontalCenter: parent.horizontalCenter
                tone: element.room.started ? Theme.violet : Theme.teal
                text: Tr.text(element.room.started ? "Friendly-Watch" : "Friendly-Join")
            }
        }
    }
}
