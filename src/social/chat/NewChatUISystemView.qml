pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The public chat: posts oldest at the top, the newest at the bottom, and the line to write.
SectionView {
    id: view

    required property NewChatUISystem self
    // Within this of the newest message, a new one scrolls into view.
    readonly property real stickToBottomDistance: 150

    panel: self
    title: Tr.text("Chat-Title")

    ContentList {
        id: list

        objectName: "ChatScroll"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: writing.top; bottomMargin: Theme.gap }
        spacing: Theme.gap / 2
        loading: view.self.loading
        failed: view.self.failed
        emptyIcon: "support/chat"
        emptyText: Tr.text("Chat-Empty")
        model: view.self.posts
        onRetry: view.self.Retry()

        // Held at the newest message until the reader drags away from it.
        property bool pinned: true

        function nearBottom() {
            return contentHeight - height <= 0
                || (originY + contentHeight - height) - contentY <= view.stickToBottomDistance
        }

        onContentYChanged: view.self.SetNearBottom(nearBottom())
        onHeightChanged: view.self.SetNearBottom(nearBottom())
        onContentHeightChanged: if (pinned) positionViewAtEnd()
        onMovementStarted: pinned = false
        onMovementEnded: {
            pinned = nearBottom()
            // An older page is asked for when a drag ends near the top.
            if (contentY - originY < height * 0.05)
                view.self.FetchMessages()
        }

        Connections {
            target: view.self

            function onFollowLatestChanged() {
                list.pinned = true
                list.positionViewAtEnd()
            }
        }

        delegate: ChatPost {
            required property ThreadPostParent item

            post: item
            width: ListView.view.width
        }
    }

    Row {
        id: writing

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        spacing: Theme.gap
        layoutDirection: Tr.arabic ? Qt.RightToLeft : Qt.LeftToRight

        TextField {
            objectName: "InputField"
            width: parent.width - send.width - parent.spacing
            field: view.self.input
            onAccepted: view.self.Send()
        }
        SlabButton {
            id: send

            objectName: "sendButton"
            compact: true
            busy: view.self.sending
            enabled: view.self.input.text.trim() !== ""
            text: Tr.text("Chat-Send")
            onClicked: view.self.Send()
        }
    }
    Binding { target: view.self.input; property: "placeholder"; value: Tr.text("Chat-Hint") }
}
