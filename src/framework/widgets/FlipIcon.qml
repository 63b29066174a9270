import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A coloured medal with a picture, turned by a FlipIconAnimation.
Rectangle {
    id: medal

    required property FlipIconAnimation animation
    property alias icon: picture.name

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    radius: width / 2
    color: animation.color
    border { width: 2; color: Theme.gold }
    transform: Scale {
        origin.x: medal.width / 2
        xScale: Math.cos(medal.animation.currentY * Math.PI / 180)
    }

    Picture {
        id: picture
        anchors { fill: parent; margins: medal.width * 0.2 }
    }
}
