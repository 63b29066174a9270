import QtQuick
import Pelmora.Framework

// A menu whose items slide out from under its head one after another. The chosen one becomes the
// head.
Item {
    id: menu

    property list<Pelmora_DropDownMenuItem> items
    // The head's slot, then one for each further item.
    property var positions: []
    // The button that opens and closes it.
    property Item arrow
    property real animationTime: 0.12
    property real waitingTime: 0.05
    property int curve: Easing.OutQuad
    // Makes the next closing, and only that, happen at once.
    property bool doZeroWaiting: false
    property bool isDown: false
    // In the order they are shown, the head first.
    property var currentItems: Array.from(items)

    signal chosen(int index)

    function down() { steps.run(opening()) }
    function up(index, makeHead) { steps.run(closing(index, makeHead)) }

    function rearrange(index) {
        currentItems = [items[index], ...Array.from(items).filter((item, i) => i !== index)]
        currentItems.forEach((item, i) => item.z = -i)
    }

    function closeImmediately() {
        steps.finish()
        isDown = false
        for (let i = currentItems.length - 1; i > 0; --i) {
            currentItems[i].slide(positions[0], animationTime * i, curve)
        }
    }

    // These two yield the seconds to wait.
    function* opening() {
        yield waitingTime
        isDown = true
        for (let i = 1; i < currentItems.length; ++i) {
            const item = currentItems[i]
            item.enabled = item.isToggle || item.buttonActiveStatus
            item.x = positions[i - 1].x
            item.y = positions[i - 1].y
            item.slide(positions[i], animationTime, curve)
            yield waitingTime
        }
    }

    function* closing(index, makeHead) {
        if (!doZeroWaiting) yield waitingTime
        isDown = false
        for (let i = currentItems.length - 1; i > 0; --i) {
            currentItems[i].slide(positions[0], doZeroWaiting ? 0 : animationTime * i, curve)
            if (!doZeroWaiting) yield waitingTime
        }
        if (makeHead) rearrange(index)
        doZeroWaiting = false
    }

    onVisibleChanged: if (!visible && isDown) closeImmediately()
    Component.onCompleted: {
        currentItems.forEach((item, index) => {
            item.parent = menu
            item.x = positions[0].x
            item.y = positions[0].y
            item.clicked.connect(() => {
                item.enabled = item.isToggle
                up(index, true)
                chosen(index)
            })
        })
        if (items.length > 0) rearrange(0)
        if (arrow) arrow.parent = menu
    }

    Connections {
        target: menu.arrow
        function onClicked() { menu.isDown ? menu.up(0, false) : menu.down() }
    }

    Timer {
        id: steps

        property var routine: null

        // What was under way is played out first, so that a choice is never lost.
        function run(next) {
            finish()
            routine = next
            advance()
        }

        function finish() { while (routine) advance() }

        function advance() {
            const step = routine.next()
            if (step.done) {
                routine = null
                stop()
            } else {
                interval = step.value * 1000
                restart()
            }
        }

        repeat: true
        onTriggered: advance()
    }
}
