import QtQuick
import Pelmora.Framework

// An on/off switch. It only asks: whoever handles `toggled` changes what `checked` is bound to.
Pressable {
    id: toggle

    property bool checked: false

    signal toggled(bool on)

    implicitWidth: 62
    implicitHeight: Theme.target
    shrinks: false
    clipIndex: 2
    onClicked: toggled(!checked)

    Well {
        id: track

        property real travel: toggle.checked ? 1 : 0
        readonly property Tone tone: enabled ? Theme.teal : Theme.stone

        anchors.centerIn: parent
        width: 62
        height: 32
        Behavior on travel { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }

        Rectangle {
            anchors { fill: parent; margins: 2 }
            radius: height / 2
            opacity: track.travel
            gradient: Gradient {
                GradientStop { position: 0; color: track.tone.bottom }
                GradientStop { position: 1; color: track.tone.top }
            }
        }

        Knob {
            anchors { left: parent.left; leftMargin: track.travel * (track.width - width) }
            held: toggle.pressed
        }
    }
}
