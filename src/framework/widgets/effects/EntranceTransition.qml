import QtQuick
import Pelmora.Framework

// Moves, turns and scales what it holds, afresh each time it appears. When it disappears, it stays
// as far as it had got.
Item {
    id: element

    // Played all at once.
    property list<TransitionType> transitionTypes
    property real delay: 0
    // How far it is from its place in the layout.
    property point offset
    readonly property TransitionType last: transitionTypes[transitionTypes.length - 1] ?? null

    function each(action) { Array.from(transitionTypes).forEach(action) }

    function playIfVisible() {
        wait.stop()
        each(type => type.stop())
        if (!visible) return
        each(type => type.reset())
        wait.start()
    }

    transform: Translate { x: element.offset.x; y: element.offset.y }
    onVisibleChanged: if (wait.ready) playIfVisible()
    Component.onCompleted: {
        each(type => type.element = element)
        wait.ready = true
        playIfVisible()
    }

    Timer {
        id: wait

        property bool ready: false

        interval: element.delay * 1000
        onTriggered: element.each(type => type.restart())
    }

    Connections {
        target: element.last
        function onFinished() { if (element.last.repeat) wait.start() }
    }
}
