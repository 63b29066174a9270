import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A round button with a picture: a dark disc, or a slab when it is given a tone.
Pressable {
    id: button

    property string icon
    property Tone tone: null
    property real size: Theme.target
    property real iconSize: Math.round(size * 0.58)
    // No disc at all, only the picture.
    property bool bare: false
    // For arrows, which point the other way in a mirrored layout.
    property bool directional: false
    property alias count: badge.count
    property alias dot: badge.dot

    implicitWidth: size
    implicitHeight: size

    Well {
        anchors.fill: parent
        visible: !button.bare && !button.tone
        color: button.pressed ? Theme.panelTop : Theme.well
    }

    Slab {
        id: slab
        anchors { fill: parent; bottomMargin: -lip }
        visible: !button.bare && !!button.tone
        tone: button.tone ?? Theme.plum
        radius: button.size / 2
        lip: 3
        sunk: button.pressed
    }

    Picture {
        anchors { centerIn: parent; verticalCenterOffset: slab.visible && slab.sunk ? 2 : 0 }
        width: button.iconSize
        height: width
        name: button.icon
        mirror: button.directional && button.LayoutMirroring.enabled
        opacity: enabled ? 1 : 0.35
    }

    Badge {
        id: badge
        anchors { right: parent.right; top: parent.top; margins: dot && count <= 0 ? -1 : -5 }
    }
}
