import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The root of a result panel's view: a dark ground, a header, and the rest in a column below it, or
// beside it in a wide window. The whole shrinks to fit a low window.
Mirrored {
    id: view

    default property alias content: body.data
    property alias header: head.data
    property real presence: 1
    readonly property real columnHeight: Device.landscape ? head.height : layout.height

    Blocker {}
    Rectangle { anchors.fill: parent; color: Theme.groundBottom; opacity: 0.93 * view.presence }

    Grid {
        id: layout

        anchors.centerIn: parent
        columns: Device.landscape ? 2 : 1
        columnSpacing: 32
        rowSpacing: 14
        verticalItemAlignment: Grid.AlignVCenter
        scale: Math.min(1, (view.height - 2 * Theme.margin) / height)

        Column { id: head; width: body.width; spacing: 14 }
        Column {
            id: body

            width: Math.min(420, (view.width - 2 * Theme.margin - (layout.columns - 1) * layout.columnSpacing)
                            / layout.columns)
            spacing: 14
        }
    }
}
