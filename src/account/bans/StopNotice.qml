import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// Why the player cannot go on: a sign, a sentence and, where there is an end, the time until then.
Column {
    id: notice

    property alias icon: sign.name
    property alias message: sentence.text
    property alias countdown: digits.text
    property string countdownName

    width: parent.width
    spacing: 12

    // A low window keeps its height for the words and the buttons.
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 124
        height: width
        visible: !Device.landscape
        name: "backgrounds/glow"

        Picture {
            id: sign
            anchors.centerIn: parent
            width: 96
            height: width
        }
    }

    Label {
        id: sentence
        width: parent.width
        centered: true
        wrap: true
    }

    Well {
        width: parent.width
        height: 54
        visible: digits.text !== ""

        Label {
            id: digits
            objectName: notice.countdownName
            anchors { fill: parent; margins: Theme.gap }
            centered: true
            // The Arabic count is in words, which take more room than the digits.
            size: Tr.arabic ? Theme.title : Theme.huge
            color: Theme.gold
            direction: Label.LeftToRight
        }
    }
}
