import QtQuick
import Pelmora.Framework

// Lets the player pick a value, such as a volume, by dragging its knob. It only asks: whoever
// handles `moved` changes `value`. For progress that the player only watches, use Pelmora_Slider.
Item {
    id: slider

    property real value: 0
    property real from: 0
    property real to: 1
    // 0 for any value.
    property real step: 0
    property alias tone: track.tone
    readonly property real position:
        to === from ? 0 : Math.max(0, Math.min(1, (value - from) / (to - from)))

    signal moved(real value)
    signal released

    function moveTo(x: real) {
        const along = Math.max(0, Math.min(1, (x - knob.width / 2) / (width - knob.width)))
        const offset = (LayoutMirroring.enabled ? 1 - along : along) * (to - from)
        const wanted = from + (step > 0 ? Math.round(offset / step) * step : offset)
        if (wanted !== value)
            moved(wanted)
    }

    implicitWidth: 220
    implicitHeight: Theme.target

    ProgressBar {
        id: track
        anchors.centerIn: parent
        width: slider.width - 8
        value: (knob.anchors.leftMargin + knob.width / 2) / slider.width
    }

    Knob {
        id: knob
        anchors {
            left: parent.left; leftMargin: slider.position * (slider.width - width)
            verticalCenter: parent.verticalCenter
        }
        held: area.pressed
    }

    MouseArea {
        id: area
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => slider.moveTo(mouse.x)
        onPositionChanged: mouse => slider.moveTo(mouse.x)
        onReleased: slider.released()
    }
}
