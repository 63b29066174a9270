import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// Fills the canvas with its colour, counts the taps that reach it, and turns while it is seen.
Rectangle {
    id: view

    required property QtObject self
    readonly property bool turning: turn.running

    color: self.colour

    MouseArea {
        objectName: view.self.objectName + "Area"
        anchors.fill: parent
        onClicked: view.self.Tapped()
    }

    TextInput {
        objectName: view.self.objectName + "Field"
        width: 200
        height: 40
    }

    Item {
        id: wheel

        width: 40
        height: 40

        NumberAnimation on rotation {
            id: turn

            running: wheel.Sight.seen
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }

    ViewSlot {
        anchors { right: parent.right; bottom: parent.bottom }
        width: 100
        height: 100
        screen: view.self.inset
    }
}
