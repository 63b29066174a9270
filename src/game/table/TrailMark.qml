import QtQuick

// One cell of the move preview, around this item's origin.
Item {
    id: root

    required property int seat
    required property bool kill

    Piece {
        objectName: root.kill ? "KillMark" : "StepMark"
        name: root.kill ? "table/kill" : "table/step_" + root.seat

        SequentialAnimation on scale {
            running: root.kill
            loops: Animation.Infinite

            NumberAnimation { to: 1.25; duration: 420; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 420; easing.type: Easing.InOutSine }
        }
    }
}
