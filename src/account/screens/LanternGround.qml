import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The title screen's evening without its logo: lanterns above, the roofs of the town below.
Ground {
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
        y: Device.landscape ? -45 : 0
        // A wide window has the title to one side and panels on the other, so only the outer
        // lanterns hang there, drawn up a little.
        name: Device.landscape ? "title/lanterns_outer" : "title/lanterns"
    }
}
