import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// Stands in for content that is not there: loading, failed with a retry button, or empty.
Item {
    id: notice

    property bool loading: false
    property bool failed: false
    property bool empty: false
    property string emptyIcon: "widgets/empty"
    property string emptyText: Tr.text("Content-Empty")
    property string failedText: Tr.text("Content-Failed")

    signal retry

    visible: loading || failed || empty

    Spinner {
        objectName: "Loading"
        anchors.centerIn: parent
        visible: notice.loading
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(notice.width - 2 * Theme.margin, 320)
        spacing: Theme.gap
        visible: !notice.loading

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(132, notice.height - words.height - (notice.failed ? 80 : 26))
            height: width
            visible: width >= 40
            name: notice.failed ? "widgets/failed" : notice.emptyIcon
        }

        Label {
            id: words
            objectName: notice.failed ? "FailedText" : "EmptyText"
            width: parent.width
            text: notice.failed ? notice.failedText : notice.emptyText
            wrap: true
            centered: true
            color: Theme.quiet
        }

        SlabButton {
            objectName: "RetryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: notice.failed
            compact: true
            text: Tr.text("Content-Retry")
            onClicked: notice.retry()
        }
    }
}
