pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// One thread: its posts, oldest at the top and the newest at the bottom, and the line to write.
SectionView {
    id: view

    required property ChatThreadPanel self

    panel: self
    // A title is what its writer typed.
    title: view.self.threadTitle

    ContentList {
        id: list

        objectName: "ThreadScroll"
        anchors {
            left: parent.left; right: parent.right; top: parent.top; bottom: writing.top
            topMargin: view.self.banner.listTop
            bottomMargin: Theme.gap
        }
        spacing: Theme.gap / 2
        loading: view.self.loading
        failed: view.self.failed
        emptyIcon: "icons/chat"
        emptyText: Tr.text("Threads-Posts-Empty")
        model: view.self.posts
        // A row that scrolls out is taken up by the one that scrolls in.
        reuseItems: true
        onRetry: view.self.Retry()
        onContentHeightChanged: positionViewAtEnd()

        Connections {
            target: view.self

            function onFollowLatestChanged() { list.positionViewAtEnd() }
        }

        delegate: ChatPost {
            required property ThreadPostParent item

            post: item
            width: ListView.view.width
        }
    }

    Item {
        id: writing

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: view.self.banner.listBottom }
        height: view.self.showInput ? input.height : closed.height

        Row {
            id: input

            objectName: "PostInput"
            width: parent.width
            visible: view.self.showInput
            spacing: Theme.gap

            ArabicInputField {
                objectName: "NewMessageInput"
                width: parent.width - send.width - parent.spacing
                field: view.self.messageInput
                onAccepted: view.self.SendPressed()
            }
            SlabButton {
                id: send

                objectName: "SendMessageButton"
                compact: true
                busy: view.self.sending
                enabled: view.self.messageInput.text.trim() !== ""
                text: Tr.text("Chat-Send")
                onClicked: view.self.SendPressed()
            }
        }
        Label {
            id: closed

            objectName: "ThreadClosed"
            width: parent.width
            visible: !view.self.showInput
            horizontalAlignment: Text.AlignHCenter
            text: Tr.text("Threads-Closed")
            color: Theme.quiet
        }
    }
    // In the banner's strip, beside the banner: the way to the store's offer that removes adverts.
    SlabButton {
        objectName: "RemoveAdsButton"
        anchors.right: parent.right
        y: view.self.banner.listTop > 0 ? 0 : parent.height - view.self.banner.listBottom
        height: Math.max(view.self.banner.listTop, view.self.banner.listBottom)
        visible: view.self.banner.removeAdsShown && (view.self.banner.listTop > 0 || view.self.banner.listBottom > 0)
        compact: true
        icon: "icons/no_ads"
        text: Tr.text("Threads-Remove-Ads")
        onClicked: view.self.banner.RemoveAds()
    }
    Binding { target: view.self.messageInput; property: "placeholder"; value: Tr.text("Threads-Post-Hint") }
}
