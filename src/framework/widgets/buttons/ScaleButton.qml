import QtQuick
import Pelmora.Framework

// Makes what it holds pulse.
Item {
    id: button

    property real maxScale: 1.10300601
    property real minScale: 0.931715727
    // Seconds for each half of the pulse.
    property real time: 1.5

    SequentialAnimation on scale {
        running: button.visible
        loops: Animation.Infinite

        NumberAnimation { to: button.maxScale; duration: button.time * 1000 }
        NumberAnimation { from: button.maxScale; to: button.minScale; duration: button.time * 1000 }
    }
}
