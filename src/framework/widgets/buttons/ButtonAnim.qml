import QtQuick
import Pelmora.Framework

// Bobs what it holds up and down. Each starts at a moment of its own, so that neighbours do not
// move in step.
Item {
    id: button
    transform: Translate { id: shift }

    SequentialAnimation {
        running: button.visible

        PauseAnimation { duration: Jitter.Between(500, 1500) }
        SequentialAnimation {
            loops: Animation.Infinite

            NumberAnimation { target: shift; property: "y"; to: -4; duration: 1500 }
            NumberAnimation { target: shift; property: "y"; from: -4; to: 4; duration: 1500 }
        }
    }
}
