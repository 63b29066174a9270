import QtQuick
import Pelmora.Framework

// A polished block standing on a darker lip. What it holds lies on its face and sinks with it.
Item {
    id: slab

    default property alias content: face.data
    property Tone tone: Theme.brass
    property real radius: 14
    property real lip: 5
    property bool sunk: false
    property bool patterned: false
    readonly property Tone shown: enabled ? tone : Theme.stone
    // A brass slab takes the main hue of the player's segment, a plum one its second.
    readonly property int hue: !enabled ? 0
        : tone === Theme.brass ? segment.primaryHue
        : tone === Theme.plum ? segment.secondaryHue : 0

    // A colour of the shown tone as the segment wants it.
    function paint(color) { return hue > 0 ? segment.Rehue(color, hue) : color }

    PelmoraOnlineColor { id: segment }

    Rectangle {
        anchors { fill: parent; topMargin: slab.lip + 2; bottomMargin: slab.sunk ? -1 : -3 }
        radius: slab.radius + 1
        color: Theme.shadow
    }

    Rectangle {
        anchors { fill: parent; topMargin: slab.lip }
        radius: slab.radius
        color: slab.paint(slab.shown.lip)
    }

    Rectangle {
        id: face
        y: slab.sunk ? slab.lip - 1 : 0
        width: slab.width
        height: slab.height - slab.lip
        radius: slab.radius
        gradient: Gradient {
            GradientStop { position: 0; color: slab.paint(slab.shown.top) }
            GradientStop { position: 1; color: slab.paint(slab.shown.bottom) }
        }
        Behavior on y { NumberAnimation { duration: Theme.quick } }

        Loader {
            anchors { fill: parent; margins: slab.radius / 3 }
            active: slab.patterned
            sourceComponent: Lattice { strength: 0.09 }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 3 }
            height: Math.min(face.height * 0.5, Math.max(30, slab.radius * 2))
            radius: Math.max(0, slab.radius - 3)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, slab.shown.gloss) }
                GradientStop { position: 1; color: "#00ffffff" }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: slab.radius
            color: "transparent"
            border { width: 1.5; color: slab.shown.rim; pixelAligned: false }
        }
    }
}
