import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The game's button: a text, a picture or both on a slab. Brass is the main action of a screen.
Pressable {
    id: button

    property string text
    property string icon
    property alias tone: slab.tone
    property alias radius: slab.radius
    property alias markup: caption.markup
    property alias direction: caption.direction
    // The smaller form, for rows of a list.
    property bool compact: false
    property int size: compact ? Theme.body : Theme.title - 1
    // Shows a spinner instead of the text while the action is under way.
    property bool busy: false
    readonly property real padding: compact ? 14 : 22

    implicitWidth: Math.max(compact ? 84 : 132, caption.implicitWidth + row.iconRoom + 2 * padding)
    implicitHeight: compact ? Theme.target : Theme.buttonHeight
    enabled: !busy

    Slab {
        id: slab
        anchors.fill: parent
        radius: button.compact ? Theme.smallRadius : 15
        lip: button.compact ? 4 : 5
        sunk: button.pressed

        Row {
            id: row

            readonly property real iconRoom: button.icon === "" ? 0 : picture.width + spacing

            anchors.centerIn: parent
            spacing: 7
            visible: !button.busy

            Picture {
                id: picture
                anchors.verticalCenter: parent.verticalCenter
                width: button.compact ? 24 : 30
                height: width
                visible: name !== ""
                opacity: enabled ? 1 : 0.45
                name: button.icon
            }

            Label {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.width - row.iconRoom - button.padding)
                visible: text !== ""
                text: button.text
                size: button.size
                centered: true
                color: slab.paint(slab.shown.text)
                shadow: slab.paint(slab.shown.textShadow)
            }
        }

        Spinner {
            anchors.centerIn: parent
            size: parent.height * 0.62
            visible: button.busy
        }
    }
}
