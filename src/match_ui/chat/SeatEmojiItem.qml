import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

// An emoji over a seat's portrait.
Item {
    id: root

    required property SeatEmoji emoji
    property point centre
    property real size

    x: centre.x - size / 2
    y: centre.y - size / 2
    width: size
    height: size
    visible: emoji.shade > 0

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.dim
        opacity: 0.75 * root.emoji.shade
    }
    Picture {
        anchors { centerIn: parent; verticalCenterOffset: root.emoji.y - 4 }
        width: root.size * 1.05
        height: width
        name: root.emoji.picture
        opacity: root.emoji.alpha
    }
}
