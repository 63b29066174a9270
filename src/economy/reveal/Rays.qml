import QtQuick
import Pelmora.Engine

// The slowly turning light behind a prize, on the lit floor of the majlis.
Item {
    id: rays

    width: 560
    height: width

    Picture {
        anchors.centerIn: parent
        width: rays.width * 1.3
        height: width
        name: "reveal/stage"
    }
    Picture {
        anchors.fill: parent
        name: "backgrounds/rays"
        opacity: 0.7

        RotationAnimation on rotation {
            running: rays.visible
            from: 0; to: 360; duration: 40000; loops: Animation.Infinite
        }
    }
    Picture {
        anchors { fill: parent; margins: rays.width * 0.18 }
        name: "backgrounds/glow"
        opacity: 0.6
    }
}
