import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// The home screen's main button. With `play` it beckons for a while.
Pressable {
    id: card

    property bool play: false
    property bool isNew: false
    readonly property real boardSize: Math.min(height - 22, width * 0.56)
    // As a window on its side has it: the words and the button share less height.
    readonly property bool squat: height < 180

    objectName: "CompetitiveButton"

    Slab {
        anchors.fill: parent
        tone: Theme.ruby
        radius: Theme.radius + 2
        lip: 7
        sunk: card.pressed
        patterned: true

        Item {
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            width: card.boardSize
            height: width

            HeroBoard { anchors.centerIn: parent; scale: card.boardSize / width }
        }

        Column {
            anchors { left: parent.left; top: parent.top; margins: 20 }
            anchors.topMargin: Math.min(28, card.height * 0.08)
            width: card.width - card.boardSize - 4

            Label {
                width: parent.width
                text: Tr.text("Home-Competitive")
                size: card.squat ? Theme.title : Theme.huge
                shadow: Theme.ruby.lip
            }

            Label {
                objectName: "CompetitiveSubtitle"
                anchors.left: parent.left
                width: parent.width - 24
                text: Tr.text(card.play ? "Home-First-Match" : "Home-Two-Against-Two")
                color: "#ffd9de"
                wrap: true
            }
        }

        Slab {
            id: playSlab

            objectName: "CompetitivePlay"
            anchors { left: parent.left; bottom: parent.bottom; margins: card.squat ? 12 : 20 }
            anchors.leftMargin: 20
            width: Math.min(170, card.width - card.boardSize - 34)
            height: card.squat ? 44 : card.height < 220 ? 50 : 60
            sunk: card.pressed

            Label {
                anchors.fill: parent
                text: Tr.text("Home-Play")
                size: Theme.title + 2
                centered: true
                color: Theme.brass.text
                shadow: Theme.brass.textShadow
            }

            SequentialAnimation on scale {
                running: card.play && card.Sight.seen
                loops: 8
                alwaysRunToEnd: true

                NumberAnimation { to: 1.1; duration: 450; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutSine }
            }
        }

        Picture {
            anchors { horizontalCenter: playSlab.horizontalCenter; bottom: playSlab.top }
            anchors.bottomMargin: 8 + (playSlab.scale - 1) * 80
            width: 40
            height: 40
            visible: card.play && card.height > 240
            name: "icons/arrow_down"
        }

        NewTag {
            objectName: "FeatureTier"
            anchors { left: parent.left; top: parent.top; leftMargin: 14; topMargin: -7 }
            visible: card.isNew
        }
    }
}
