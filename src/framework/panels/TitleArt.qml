import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The logo in its light, under hanging lanterns, above the roofs of the town.
Item {
    id: art

    property real logoOpacity: 1
    // Hidden, as the loading screen is all through a match, it lets go of its pictures, whose
    // textures would hold some 5 MB. They are decoded again off the main thread as it fades in.
    readonly property bool showing: visible

    Picture {
        anchors.centerIn: logo
        width: logo.width * 1.9
        height: width
        name: art.showing ? "backgrounds/rays" : ""
        opacity: 0.22
    }

    Picture {
        anchors.centerIn: logo
        width: logo.width * 1.5
        height: width
        name: art.showing ? "backgrounds/glow" : ""
        opacity: 0.3
    }

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        name: art.showing ? "title/skyline" : ""
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        name: art.showing ? "title/lanterns" : ""
    }

    Picture {
        id: logo
        anchors { centerIn: parent; verticalCenterOffset: -art.height * 0.09 }
        width: Math.min(400, art.width - 2 * Theme.margin, art.height * 0.72)
        height: width * 0.8
        name: !art.showing ? "" : Tr.arabic ? "brand/logo_ar" : "brand/logo_en"
        opacity: art.logoOpacity
    }
}
