pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

PopupView {
    id: view

    required property AdminMessagesPanel self

    panel: self
    title: Tr.text("Notices-Title")
    tone: Theme.violet

    ContentList {
        objectName: "EntriesParent"
        width: parent.width
        height: Math.min(view.room, 420)
        loading: view.self.loading
        failed: view.self.failed
        emptyIcon: "mail/notice"
        emptyText: Tr.text("Notices-Empty")
        model: view.self.entries
        onRetry: view.self.Retry()

        delegate: ListRow {
            id: row

            required property AdminMessageEntry item

            objectName: "Notice_" + item.MessageId
            width: ListView.view.width
            tappable: true
            opacity: item.alpha
            icon: "mail/notice"
            text: item.Title
            direction: Label.Content
            onClicked: item.Tap()

            Badge {
                objectName: "Indicator"
                anchors.verticalCenter: parent.verticalCenter
                dot: true
                visible: row.item.Indicator
            }
        }
    }
}
