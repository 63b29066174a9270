pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// A chat's posts, oldest at the top and the newest at the bottom, the guild's pinned message
// above them, and the line to write, locked below the chat's level or while the player is muted.
Item {
    id: feed

    required property NewChatUISystem chat
    // Within this of the newest message, a new one scrolls into view.
    readonly property real stickToBottomDistance: 150

    Pressable {
        id: pinned

        objectName: "PinnedMessage"
        visible: feed.chat.pinnedShown
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: feed.chat.isPinnedMessageExpand ? fullText.implicitHeight + 30 : 50
        clip: true
        onClicked: if (expand.visible) feed.chat.ToggleExpand()

        Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        Picture {
            anchors.fill: parent
            name: "chat/pinned_bar"
            fillMode: Image.Stretch
            // Its stripe stands beside the pin.
            mirror: Tr.arabic
        }
        Picture {
            id: pin

            objectName: feed.chat.canUnpin ? "unpinIcon" : "pinIcon"
            anchors { left: parent.left; leftMargin: 12; top: parent.top; topMargin: 11 }
            width: 28
            height: 28
            name: "chat/pin"
            mirror: Tr.arabic
        }
        Label {
            id: fullText

            objectName: "PinnedText"
            anchors {
                left: pin.right; leftMargin: 8; right: unpin.left; rightMargin: 6
                top: parent.top; topMargin: 14
            }
            // The leader's words as typed, in full once the bar is opened.
            text: feed.chat.pinnedText
            wrap: feed.chat.isPinnedMessageExpand
            maxLines: feed.chat.isPinnedMessageExpand ? 0 : 1
            size: Theme.small
            direction: Label.Content
            horizontalAlignment: Typeface.IsRTL(text) === Tr.arabic ? Text.AlignLeft : Text.AlignRight
        }
        IconButton {
            id: unpin

            objectName: "unpinButton"
            visible: feed.chat.canUnpin
            anchors { right: expand.left; top: parent.top; topMargin: 3 }
            width: visible ? size : 0
            size: 44
            bare: true
            icon: "chat/unpin"
            onClicked: feed.chat.AskToUnpin()
        }
        IconButton {
            id: expand

            objectName: "expandButton"
            // Only a message longer than its line can open.
            visible: fullText.implicitWidth > fullText.width || feed.chat.isPinnedMessageExpand
            anchors { right: parent.right; rightMargin: 4; top: parent.top; topMargin: 3 }
            width: visible ? size : 0
            size: 44
            bare: true
            icon: feed.chat.isPinnedMessageExpand ? "icons/chevron_up" : "icons/chevron_down"
            onClicked: feed.chat.ToggleExpand()
        }
    }

    ContentList {
        id: list

        objectName: "ChatScroll"
        anchors {
            left: parent.left; right: parent.right; bottom: writing.top
            top: pinned.visible ? pinned.bottom : parent.top
            topMargin: feed.chat.pinnedShown ? Theme.gap / 2 : 0; bottomMargin: Theme.gap
        }
        spacing: Theme.gap / 2
        loading: feed.chat.loading
        failed: feed.chat.failed
        emptyIcon: "support/chat"
        emptyText: Tr.text("Chat-Empty")
        model: feed.chat.posts
        // A new message takes up the post that the oldest in view left, instead of a new one.
        reuseItems: true
        onRetry: feed.chat.Retry()

        // Held at the newest message until the reader drags away from it.
        property bool pinnedToEnd: true

        function nearBottom() {
            return contentHeight - height <= 0
                || (originY + contentHeight - height) - contentY <= feed.stickToBottomDistance
        }

        onContentYChanged: feed.chat.SetNearBottom(nearBottom())
        onHeightChanged: feed.chat.SetNearBottom(nearBottom())
        onContentHeightChanged: if (pinnedToEnd) positionViewAtEnd()
        onMovementStarted: pinnedToEnd = false
        onMovementEnded: {
            pinnedToEnd = nearBottom()
            // An older page is asked for when a drag ends near the top.
            if (contentY - originY < height * 0.05)
                feed.chat.FetchMessages()
        }

        Connections {
            target: feed.chat

            function onFollowLatestChanged() {
                if (list.moving)
                    return
                list.pinnedToEnd = true
                list.positionViewAtEnd()
            }
        }

        delegate: ChatPost {
            required property ThreadPostParent item

            post: item
            width: ListView.view.width
        }
    }

    Item {
        id: writing

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: feed.chat.muted ? muted.height : line.height

        Row {
            id: line

            visible: !feed.chat.muted
            width: parent.width
            spacing: Theme.gap

            ArabicInputField {
                objectName: "InputField"
                width: parent.width - send.width - parent.spacing
                field: feed.chat.input
                onAccepted: feed.chat.Send()
            }
            SlabButton {
                id: send

                objectName: "sendButton"
                compact: true
                busy: feed.chat.sending
                enabled: feed.chat.input.text.trim() !== ""
                text: Tr.text("Chat-Send")
                onClicked: feed.chat.Send()
            }
        }

        Panel {
            id: muted

            objectName: "mutedNotice"
            visible: feed.chat.muted
            width: parent.width
            height: mutedText.implicitHeight + 24

            Row {
                anchors { fill: parent; margins: 12 }
                spacing: 10

                Picture { width: 26; height: 26; name: "icons/mic_off" }
                Label {
                    id: mutedText

                    width: parent.width - 36
                    text: Tr.text("Chat-Muted")
                    wrap: true
                    size: Theme.small
                    color: Theme.quiet
                }
            }
        }

        Pressable {
            objectName: "LockChatByLevel"
            visible: feed.chat.isPublicChat && feed.chat.lock.locked
            anchors.fill: line
            onClicked: feed.chat.Send()

            Picture {
                anchors.fill: parent
                name: "chat/lock_band"
                fillMode: Image.Stretch
            }
            Row {
                anchors.centerIn: parent
                spacing: 8

                Picture { width: 28; height: 28; name: "chat/lock" }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Tr.arabic ? feed.chat.lock.arabicText : feed.chat.lock.englishText
                    size: Theme.small
                    color: Theme.gold
                }
            }
        }
    }
    Binding { target: feed.chat.input; property: "placeholder"; value: Tr.text("Chat-Hint") }
}
