import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The logo in its light, under hanging lanterns, above the roofs of the town.
Item {
    id: art

    property real logoOpacity: 1

    Picture {
        anchors.centerIn: logo
        width: logo.width * 1.9
        height: width
        name: "backgrounds/rays"
        opacity: 0.22
    }

    Picture {
        anchors.centerIn: logo
        width: logo.width * 1.5
        height: width
        name: "backgrounds/glow"
        opacity: 0.3
    }

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        name: "title/skyline"
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "title/lanterns"
    }

    Picture {
        id: logo
        anchors { centerIn: parent; verticalCenterOffset: -art.height * 0.09 }
        width: Math.min(400, art.width - 2 * Theme.margin, art.height * 0.72)
        height: width * 0.8
        name: Tr.arabic ? "brand/logo_ar" : "brand/logo_en"
        opacity: art.logoOpacity
    }
}
