pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework

// One line of plain text. If it is too long for its width, it passes through again and again.
Item {
    id: viewport

    property alias text: title.text
    property alias size: title.size
    property alias color: title.color
    property alias direction: title.direction
    // What lies behind it; the text fades into that at both edges.
    property color fadeColor: Theme.panelBottom
    // Seconds at the start before the first pass.
    property real delay: 1
    // Off, it stays where it is.
    property bool scrolls: true

    readonly property bool overflows: title.width >= width
    readonly property int languageFlip: Tr.arabic ? 1 : -1
    readonly property real rest: languageFlip * (width - title.width) / 2
    readonly property real start: rest - languageFlip * 20
    readonly property real exit: languageFlip * (width + title.width) / 2
    readonly property int passTime: title.width * 15
    // The title's centre, from the viewport's.
    property real offset: start

    implicitHeight: title.implicitHeight
    clip: overflows
    onExitChanged: afresh.restart()

    // A running pass keeps its old ends. It starts over once all the new ones are known.
    Timer {
        id: afresh

        interval: 1
        onTriggered: if (passes.running) passes.restart()
    }

    Label {
        id: title

        x: (viewport.width - width) / 2 + (viewport.overflows ? viewport.offset : viewport.rest)
        height: viewport.height
        fit: false
    }

    Repeater {
        model: viewport.overflows ? 2 : 0

        Rectangle {
            required property int index

            x: index * (viewport.width - width)
            width: 20
            height: viewport.height
            rotation: index * 180
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: viewport.fadeColor }
                GradientStop { position: 1; color: Qt.alpha(viewport.fadeColor, 0) }
            }
        }
    }

    SequentialAnimation {
        id: passes

        running: viewport.visible && viewport.overflows && viewport.scrolls

        PropertyAction { target: viewport; property: "offset"; value: viewport.start }
        PauseAnimation { duration: viewport.delay * 1000 + 200 }
        NumberAnimation {
            target: viewport; property: "offset"; to: viewport.exit; duration: viewport.passTime
        }

        SequentialAnimation {
            loops: Animation.Infinite

            PropertyAction { target: viewport; property: "offset"; value: -viewport.exit }
            PauseAnimation { duration: 200 }
            NumberAnimation {
                target: viewport; property: "offset"
                from: -viewport.exit; to: viewport.exit; duration: viewport.passTime
            }
        }
    }
}
