import QtQuick
import Pelmora.Framework

// Shows progress, such as the share of a level that is won: a progress bar with a bead at the
// end of its fill. An empty or exactly full bar shows no bead. It cannot be dragged; for a value
// that the player picks, use Slider.
SliderFill {
    id: slider

    property alias tone: bar.tone
    property alias text: bar.text

    implicitWidth: bar.implicitWidth
    implicitHeight: bar.implicitHeight

    ProgressBar {
        id: bar
        objectName: "fillImageMask"
        anchors.fill: parent
        // The sliver that an empty bar keeps is too thin to see, and is drawn as none.
        value: slider.fill * slider.width < 1 ? 0 : slider.fill
        enabled: slider.enabled
    }

    Knob {
        objectName: "handle"
        anchors {
            left: parent.left
            leftMargin: Math.max(0, Math.min(slider.width - width,
                                             slider.fill * slider.width - width / 2))
            verticalCenter: parent.verticalCenter
        }
        width: slider.height + 10
        height: width
        enabled: slider.enabled
        visible: slider.beadShown
    }
}
