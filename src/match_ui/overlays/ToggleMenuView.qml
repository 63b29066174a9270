import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

Mirrored {
    id: view

    required property ToggleMenu self

    Panel {
        anchors.centerIn: parent
        width: 340
        height: 260

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            spacing: 40

            Tab {
                objectName: "ChatTab"
                name: "icons/chat"
                effect: view.self.chatImages
                onClicked: view.self.ChatPanelIn()
            }
            Tab {
                objectName: "EmojiTab"
                name: "icons/emoji"
                effect: view.self.emojiImages
                onClicked: view.self.EmojiPanelIn()
            }
        }

        Page {
            graphic: view.self.chatPanel

            Tabs {
                width: parent.width
                model: [Tr.text("Quick-Chat-Title"), Tr.text("Match-Chat-Title")]
                currentIndex: view.self.oldChat.active ? 1 : 0
                onPicked: index => {
                    view.self.PopUpChatIn(index === 0)
                    view.self.OldChatIn(index === 1)
                }
            }
            Page {
                graphic: view.self.popUpChat

                Picture { anchors.centerIn: parent; name: "icons/quiet/quick_chat" }
            }
            Page {
                graphic: view.self.oldChat

                Label { anchors.centerIn: parent; text: Tr.text("Match-Chat-Empty") }
            }
        }
        Page {
            graphic: view.self.emojiPanel

            Picture { anchors.centerIn: parent; name: "emoji/0_0" }
        }
    }

    component Page: GraphicItem {
        anchors { fill: parent; margins: Theme.margin; topMargin: 72 }
    }

    component Tab: Pressable {
        property alias name: picture.name
        property alias effect: picture.effect

        width: Theme.target
        height: Theme.target

        HsvPicture { id: picture; anchors.fill: parent }
    }
}
