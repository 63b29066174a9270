import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A large patterned button with a picture over a caption. Anything it holds lies on its face.
Pressable {
    id: tile

    default property alias content: overlay.data
    property string text
    property string icon
    property int size: height > 130 ? Theme.title : Theme.body
    property alias tone: slab.tone
    property alias count: badge.count
    property alias dot: badge.dot

    implicitWidth: 136
    implicitHeight: 112

    Slab {
        id: slab
        anchors.fill: parent
        tone: Theme.plum
        radius: Theme.radius
        lip: 6
        sunk: tile.pressed
        patterned: true

        Picture {
            anchors {
                fill: parent
                margins: parent.height * 0.11
                bottomMargin: parent.height - caption.y + 2
            }
            name: tile.icon
            opacity: enabled ? 1 : 0.4
        }

        Label {
            id: caption
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
            height: tile.size * 1.5
            text: tile.text
            size: tile.size
            centered: true
            color: slab.paint(slab.shown.text)
            shadow: slab.paint(slab.shown.textShadow)
        }

        Item {
            id: overlay
            anchors.fill: parent
        }
    }

    Badge {
        id: badge
        anchors { right: parent.right; top: parent.top; margins: -4 }
    }
}
