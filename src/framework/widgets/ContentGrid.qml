import QtQuick
import Pelmora.Framework

// A grid that fills its width with cells and, while it has none, says why, as ContentList does.
GridView {
    id: view

    property bool loading: false
    property bool failed: false
    property alias emptyIcon: notice.emptyIcon
    property alias emptyText: notice.emptyText
    property alias failedText: notice.failedText
    // As many columns as fit cells this wide, unless `columns` is given.
    property real minCellWidth: 130
    property int columns: Math.max(1, Math.floor(width / minCellWidth))

    signal retry

    cellWidth: Math.max(1, Math.floor(width / columns))
    cellHeight: cellWidth
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    // Leaves room for the shadow of the last row.
    bottomMargin: 6

    ContentState {
        id: notice
        parent: view
        anchors.fill: parent
        visible: view.count === 0
        loading: view.loading
        failed: view.failed
        onRetry: view.retry()
    }

    ScrollMark { view: view }
}
