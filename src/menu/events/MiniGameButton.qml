import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Minigames

// A mini-game's button in the events section: its picture, time left and tickets.
Pressable {
    id: button

    required property MiniGameButtonElement item
    readonly property string art: "minigames/" + item.miniGameId + "/"

    objectName: "MiniGame_" + item.miniGameId
    implicitWidth: 160
    implicitHeight: 150
    onClicked: item.Tap()

    Panel {
        anchors.fill: parent
        scale: button.pressed ? 0.97 : 1
        clip: true

        Picture {
            anchors { fill: parent; margins: 6; bottomMargin: 40 }
            fillMode: Image.PreserveAspectFit
            name: button.art + "button"
            visible: !button.item.webGame
        }
        RemotePicture {
            anchors { fill: parent; margins: 6; bottomMargin: 40 }
            url: button.item.miniGameImageUrl
            visible: button.item.webGame
        }
        Mirrored {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
            height: 28
            // The time left takes what the tickets leave of the line, and shrinks or ends in an
            // ellipsis there rather than run under them.
            Label {
                objectName: "timeLeftText"
                anchors { left: parent.left; right: tickets.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
                text: button.item.timer.text
                size: Theme.small
                color: Theme.quiet
            }
            Row {
                id: tickets
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 4
                Picture {
                    width: 22; height: 22
                    name: button.art + "tickets"
                    visible: !button.item.webGame
                }
                RemotePicture {
                    width: 22; height: 22
                    url: button.item.ticketsImageUrl
                    visible: button.item.webGame
                }
                Label {
                    objectName: "ticketCountText"
                    text: button.item.ticketCountText
                    color: button.item.ticketCountColor
                    size: Theme.small
                }
            }
        }
    }
    Badge { anchors { top: parent.top; right: parent.right; margins: 4 } dot: button.item.indicator }
}
