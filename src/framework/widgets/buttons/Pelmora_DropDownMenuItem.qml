import QtQuick
import Pelmora.Framework

// One choice of a drop-down menu. It holds its look as its children.
Pressable {
    id: item

    // A toggle stays tappable as the head; a button does not.
    property bool isToggle: false
    // Whether it can be chosen while the menu is open.
    property bool buttonActiveStatus: true

    function slide(to, seconds, curve) {
        motion.stop()
        alongX.to = to.x
        alongY.to = to.y
        alongX.duration = seconds * 1000
        alongX.easing.type = curve
        motion.start()
    }

    ParallelAnimation {
        id: motion

        NumberAnimation { id: alongX; target: item; property: "x" }
        NumberAnimation {
            id: alongY
            target: item
            property: "y"
            duration: alongX.duration
            easing.type: alongX.easing.type
        }
    }
}
