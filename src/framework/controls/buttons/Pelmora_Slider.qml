import QtQuick
import Pelmora.Framework

// Shows progress, such as the share of a level that is won: a progress bar with a bead at the
// end of its fill. An empty or exactly full bar shows no bead. It cannot be dragged; for a value
// that the player picks, use Slider.
ProgressBar {
    id: bar

    Knob {
        objectName: "handle"
        anchors {
            left: parent.left
            leftMargin: Math.max(0, Math.min(bar.width - width, bar.value * bar.width - width / 2))
            verticalCenter: parent.verticalCenter
        }
        width: bar.height + 10
        height: width
        visible: bar.value !== 0 && bar.value !== 1
    }
}
