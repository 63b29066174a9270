import QtQuick
import Pelmora.Framework

// Makes whatever it holds a button: it shrinks under the finger, springs back and clicks.
Item {
    id: pressable

    default property alias body: body.data
    property bool shrinks: true
    // Which of the click sounds it makes; -1 for none.
    property int clipIndex: 0
    property bool pressed: area.containsPress

    signal clicked

    // A small control still answers a finger-sized area, which does not shrink with it.
    MouseArea {
        id: area
        anchors.centerIn: parent
        width: Math.max(pressable.width, Theme.target)
        height: Math.max(pressable.height, Theme.target)
        cursorShape: pressable.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            Controls.Click(pressable.clipIndex)
            pressable.clicked()
        }
    }

    Item {
        id: body
        anchors.fill: parent
        scale: pressable.shrinks && pressable.pressed ? 0.95 : 1
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
    }
}
