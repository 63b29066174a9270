pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The earlier public chat: the newest messages by id, oldest at the top, and the line to write.
SectionView {
    id: view

    required property NewChatUI self

    panel: self
    title: view.self.title

    SlabButton {
        id: removeAds

        objectName: "removeAdsButton"
        visible: view.self.banner.removeAdsShown
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.self.banner.listTop > 0 ? view.self.banner.listTop + 4
                                 : parent.height - view.self.banner.listBottom - height - 4
        z: 1
        compact: true
        tone: Theme.violet
        icon: "icons/no_ads"
        text: Tr.text("Chat-Remove-Ads")
        onClicked: view.self.banner.RemoveAds()
    }

    ContentList {
        id: list

        objectName: "OlderChatScroll"
        anchors {
            left: parent.left; right: parent.right; top: parent.top; bottom: writing.top
            topMargin: view.self.banner.listTop > 0 ? view.self.banner.listTop + removeAds.height + 8 : 0
            bottomMargin: Theme.gap
        }
        spacing: Theme.gap / 2
        loading: view.self.loading
        emptyIcon: "support/chat"
        emptyText: Tr.text("Chat-Empty")
        model: view.self.posts
        // A post that scrolls out is taken up by the one that scrolls in.
        reuseItems: true
        onCountChanged: positionViewAtEnd()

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

    Row {
        id: writing

        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            bottomMargin: view.self.banner.inputRaise > 0 ? view.self.banner.inputRaise + removeAds.height + 8 : 0
        }
        spacing: Theme.gap

        ArabicInputField {
            objectName: "OlderChatInput"
            width: parent.width - send.width - parent.spacing
            field: view.self.input
            onAccepted: view.self.Send()
        }
        SlabButton {
            id: send

            objectName: "OlderChatSend"
            compact: true
            busy: view.self.sending
            enabled: view.self.input.text.trim() !== ""
            text: Tr.text("Chat-Send")
            onClicked: view.self.Send()
        }
    }
    Binding { target: view.self.input; property: "placeholder"; value: Tr.text("Chat-Hint") }
}
