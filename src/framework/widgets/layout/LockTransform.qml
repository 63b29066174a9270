import QtQuick
import Pelmora.Framework

// Pins its parent's position and size, undoing whatever else changes them.
Item {
    id: lock

    property point anchoredPos
    property size size
    readonly property rect actual: Qt.rect(parent.x, parent.y, parent.width, parent.height)
    readonly property rect wanted: Qt.rect(anchoredPos.x, anchoredPos.y, size.width, size.height)

    function pin() {
        parent.x = wanted.x
        parent.y = wanted.y
        parent.width = wanted.width
        parent.height = wanted.height
    }

    visible: false
    onActualChanged: nextFrame.start()
    onWantedChanged: nextFrame.start()
    Component.onCompleted: pin()

    Timer {
        id: nextFrame
        interval: 1
        onTriggered: lock.pin()
    }
}
