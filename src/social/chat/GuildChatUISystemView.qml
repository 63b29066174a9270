import QtQuick
import Pelmora.Social

// The guild's chat, inside the guild page.
Item {
    id: view

    required property GuildChatUISystem self

    ChatFeed {
        anchors.fill: parent
        chat: view.self
    }
}
