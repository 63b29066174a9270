import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// The newest words of the public chat, and the way into it.
Pressable {
    id: bubble

    property alias text: message.text
    property bool isNew: false
    // Below the chat's level the chat is read only, and the lock says from when it may be written.
    property QtObject lock: null

    objectName: "ChatBubbleButton"

    Well { anchors.fill: parent }

    IconButton {
        id: icon

        objectName: "ChatButton"
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        bare: true
        icon: "icons/chat"
        iconSize: 30
        onClicked: bubble.clicked()
    }

    Label {
        id: title

        anchors { left: icon.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
        text: Tr.text("Home-Chat")
        size: Theme.small
        color: Theme.gold
    }

    Item {
        anchors { left: title.right; right: parent.right; leftMargin: Theme.gap; rightMargin: 18 }
        height: parent.height
        clip: true

        Label {
            id: message

            objectName: "ChatBubbleLastMessageText"
            // As wide as the line and in the lighter markup, so that a long message ends in an
            // ellipsis rather than losing its start past the clip.
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            markup: true
            styled: true
            size: Theme.small
            color: Theme.quiet
        }
    }

    Item {
        objectName: "LockChatByLevel"
        visible: bubble.lock?.locked ?? false
        anchors.fill: parent

        Picture {
            anchors.fill: parent
            name: "chat/lock_band"
            fillMode: Image.Stretch
        }
        Row {
            anchors.centerIn: parent
            spacing: 8

            Picture { width: 26; height: 26; name: "chat/lock" }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.arabic ? bubble.lock?.arabicText ?? "" : bubble.lock?.englishText ?? ""
                size: Theme.small
                color: Theme.gold
            }
        }
    }

    NewTag {
        objectName: "FeatureChat"
        anchors { right: parent.right; top: parent.top; rightMargin: 18; topMargin: -7 }
        visible: bubble.isNew
    }
}
