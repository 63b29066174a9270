import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A round button of a lobby with its name beneath.
Column {
    id: button

    property alias icon: disc.icon
    property alias dot: disc.dot
    property string text
    signal clicked()

    spacing: 4
    IconButton {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        size: 60
        tone: Theme.plum
        onClicked: button.clicked()
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: button.text
        size: Theme.small
        color: Theme.quiet
    }
}
