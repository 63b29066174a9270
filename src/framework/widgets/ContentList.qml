import QtQuick
import Pelmora.Framework

// A list that, while it has no rows, says why: it is loading, it failed or it is empty.
ListView {
    id: view

    property bool loading: false
    property bool failed: false
    property alias emptyIcon: notice.emptyIcon
    property alias emptyText: notice.emptyText
    property alias failedText: notice.failedText

    signal retry

    spacing: Theme.gap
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
