import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A box to tick with its text, or with `round` one of several choices. Like Toggle, it only asks.
Pressable {
    id: check

    property bool checked: false
    property bool round: false
    property alias text: caption.text

    signal toggled(bool on)

    implicitWidth: box.width + (text === "" ? 0 : Theme.gap + caption.implicitWidth)
    implicitHeight: Theme.target
    shrinks: false
    clipIndex: 2
    onClicked: toggled(round || !checked)

    Well {
        id: box
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 30
        height: 30
        radius: check.round ? 15 : 9
        scale: check.pressed ? 0.88 : 1
        opacity: enabled ? 1 : 0.45
        border.color: check.checked ? Theme.gold : Theme.faint

        Picture {
            anchors { fill: parent; margins: 4 }
            visible: check.checked
            name: check.round ? "widgets/rosette" : "widgets/tick"
        }
    }

    Label {
        id: caption
        anchors {
            left: box.right; leftMargin: Theme.gap; right: parent.right
            verticalCenter: parent.verticalCenter
        }
        color: enabled ? Theme.text : Theme.faint
    }
}
