import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

// A speech bubble that points at a seat and keeps inside the screen. It swings about its tail.
Item {
    id: root

    required property ChatBubble bubble
    property point seat
    property real portrait
    property real room
    property bool below: false
    readonly property bool hangs: below || seat.y < 150

    x: seat.x
    y: seat.y + (hangs ? portrait / 2 + 20 : -portrait / 2 - 2)
    visible: bubble.active
    opacity: bubble.alpha
    rotation: (seat.x > room / 2 ? -1 : 1) * bubble.rotation

    Rectangle {
        x: -width / 2
        y: (root.hangs ? 12 : -12) - height / 2
        width: 16
        height: 16
        radius: 2
        rotation: 45
        color: Theme.brass.bottom
    }

    Rectangle {
        x: Math.max(8, Math.min(root.room - 8 - width, root.seat.x - width / 2)) - root.seat.x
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
