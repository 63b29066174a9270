pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

PopupView {
    id: view

    required property SupportConversationPanel self

    panel: self
    title: Tr.text("Support-Conversation-Title")
    tone: Theme.violet

    ContentList {
        objectName: "messagesParent"
        width: parent.width
        height: Math.min(view.room - writing.height - Theme.gap, 400)
        loading: view.self.loading
        failed: view.self.failed
        emptyIcon: "support/chat"
        emptyText: Tr.text("Support-Conversation-Empty")
        model: view.self.messages
        onRetry: view.self.Retry()

        // A bubble on the player's side or on the desk's, as tall as its text.
        delegate: Item {
            id: message

            required property SupportEntry item
            readonly property bool theirs: item?.fromSupport ?? false
            readonly property bool onRight: theirs === Tr.arabic

            objectName: item?.objectName ?? ""
            width: ListView.view.width
            height: bubble.height + Theme.gap / 2

            Panel {
                id: bubble

                x: message.onRight ? message.width - width : 0
                width: message.width * 0.82
                height: words.height + 24
                radius: 16
                selected: message.theirs

                Picture {
                    id: face

                    anchors { left: parent.left; leftMargin: 10; top: parent.top; topMargin: 10 }
                    width: 30
                    height: 30
                    name: message.theirs ? "support/agent" : "support/player"
                }
                // Players' texts are plain, never markup.
                Label {
                    id: words

                    anchors {
                        left: face.right; leftMargin: 10
                        right: parent.right; rightMargin: 12
                        top: parent.top; topMargin: 12
                    }
                    text: message.item?.body ?? ""
                    wrap: true
                    direction: Label.Content
                }
            }
        }
    }

    Column {
        id: writing

        width: parent.width
        spacing: Theme.gap / 2

        Label {
            objectName: "sendError"
            width: parent.width
            visible: text !== ""
            text: view.self.error
            wrap: true
            centered: true
            color: Theme.alert
        }
        Row {
            width: parent.width
            spacing: Theme.gap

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
                text: Tr.text("Support-Send")
                onClicked: view.self.Send()
            }
        }
    }
    Binding { target: view.self.input; property: "placeholder"; value: Tr.text("Support-Hint") }
}
