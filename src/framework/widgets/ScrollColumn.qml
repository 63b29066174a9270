import QtQuick
import Pelmora.Framework

// A column of unlike things that scrolls once it outgrows its height.
Flickable {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: 0
    property real sidePadding: padding

    implicitHeight: contentHeight
    contentWidth: width
    contentHeight: column.height + 2 * padding
    interactive: contentHeight > height + 1
    clip: interactive
    boundsBehavior: Flickable.DragOverBounds

    Column {
        id: column
        x: view.sidePadding
        y: view.padding
        width: view.width - 2 * view.sidePadding
        spacing: Theme.gap
    }

    ScrollMark { view: view }
}
