import QtQuick
import Pelmora.Framework

// The root of a result panel's view: a dark ground, and what it holds in a column that shrinks to
// fit a low window.
Mirrored {
    id: view

    default property alias content: column.data
    property real presence: 1
    readonly property real columnHeight: column.height

    Blocker {}
    Rectangle { anchors.fill: parent; color: Theme.groundBottom; opacity: 0.93 * view.presence }

    Column {
        id: column

        anchors.centerIn: parent
        width: Math.min(420, view.width - 2 * Theme.margin)
        spacing: 14
        scale: Math.min(1, (view.height - 2 * Theme.margin) / height)
    }
}
