import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

// A speech bubble that points at a seat and keeps inside the screen and clear of the other seats.
// It swings about its tail.
Item {
    id: root

    required property ChatBubble bubble
    property point seat
    property var seats: []
    property real portrait
    property real room
    property bool below: false
    readonly property bool hangs: below || seat.y < 150

    // The left of a box with the given width, relative to the seat, beside each other seat's
    // portrait, the name below it and the small fan of cards above it, which it would cover.
    function boxLeft(boxWidth: real, boxHeight: real): real {
        const top = seat.y + (hangs ? portrait / 2 + 30 : -portrait / 2 - 12 - boxHeight)
        let left = seat.x - boxWidth / 2
        for (const other of seats) {
            if (other.x === seat.x && other.y === seat.y) continue
            const reach = portrait * 0.75 + 6
            if (top + boxHeight < other.y - portrait * 1.2 || top > other.y + portrait / 2 + 24)
                continue
            if (left + boxWidth < other.x - reach || left > other.x + reach) continue
            left = other.x > seat.x ? other.x - reach - boxWidth : other.x + reach
        }
        return Math.max(8, Math.min(room - 8 - boxWidth, left)) - seat.x
    }

    x: seat.x
    y: seat.y + (hangs ? portrait / 2 + 20 : -portrait / 2 - 2)
    visible: bubble.active
    opacity: bubble.alpha
    rotation: (seat.x > room / 2 ? -1 : 1) * bubble.rotation

    Rectangle {
        x: Math.max(box.x + 24, Math.min(box.x + box.width - 24, 0)) - width / 2
        y: (root.hangs ? 12 : -12) - height / 2
        width: 16
        height: 16
        radius: 2
        rotation: 45
        color: Theme.brass.bottom
    }

    Rectangle {
        id: box

        x: root.boxLeft(width, height)
        y: root.hangs ? 10 : -10 - height
        width: words.width + 28
        height: words.height + 18
        radius: 16
        color: Theme.text
        border { width: 2; color: Theme.brass.bottom }

        Label { id: oneLine; visible: false; text: words.text }
        Label {
            id: words

            objectName: "popUpText"
            anchors.centerIn: parent
            width: Math.max(32, Math.min(186, oneLine.implicitWidth + 2))
            wrap: true
            maxLines: 3
            centered: true
            color: Theme.brass.text
            text: root.bubble.popUpText
        }
    }
}
