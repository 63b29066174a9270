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
            anchors { fill: parent; margins: 6; bottomMargin: timeLeft.height + 12 }
            fillMode: Image.PreserveAspectFit
            name: button.art + "button"
            visible: !button.item.webGame
        }
        RemotePicture {
            anchors { fill: parent; margins: 6; bottomMargin: timeLeft.height + 12 }
            url: button.item.miniGameImageUrl
            visible: button.item.webGame
        }
        // The tickets on a chip in the picture's corner, so that the time left has the whole
        // line under it, and a second one for the Arabic days, hours and minutes.
        Rectangle {
            objectName: "Tickets"
            anchors { left: parent.left; top: parent.top; margins: 10 }
            width: tickets.width + 12
            height: 28
            radius: 14
            color: "#b3230c21"

            Row {
                id: tickets
                anchors.centerIn: parent
                spacing: 4
                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22; height: 22
                    name: button.art + "tickets"
                    visible: !button.item.webGame
                }
                RemotePicture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22; height: 22
                    url: button.item.ticketsImageUrl
                    visible: button.item.webGame
                }
                Label {
                    objectName: "ticketCountText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.item.ticketCountText
                    color: button.item.ticketCountColor
                    size: Theme.small
                }
            }
        }
        Label {
            id: timeLeft
            objectName: "timeLeftText"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
            height: Math.max(28, implicitHeight)
            text: button.item.timer.text
            size: Theme.small
            wrap: measure.advanceWidth > width
            maxLines: 2
            centered: true
            color: Theme.quiet
        }
        TextMetrics {
            id: measure
            font: Typeface.Of(timeLeft.size, true)
            text: timeLeft.text
        }
    }
    Badge { anchors { top: parent.top; right: parent.right; margins: 4 } dot: button.item.indicator }
}
