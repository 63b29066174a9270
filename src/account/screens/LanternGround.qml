import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The title screen's evening without its logo: lanterns above, the roofs of the town below.
Ground {
    id: ground

    // Where the screen's title begins. The lanterns nearest the middle hang down to 100, and a
    // squat window that puts the title higher than that has them drawn up out of its way.
    property real titleTop: height

    anchors.fill: parent

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        name: "title/skyline"
        opacity: 0.55
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.2 - height / 2
        width: 700
        height: width
        name: "backgrounds/rays"
        opacity: 0.2
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Device.landscape ? -45 : -Math.max(0, 110 - ground.titleTop)
        // A wide window has the title to one side and panels on the other, so only the outer
        // lanterns hang there, drawn up a little.
        name: Device.landscape ? "title/lanterns_outer" : "title/lanterns"
    }
}
