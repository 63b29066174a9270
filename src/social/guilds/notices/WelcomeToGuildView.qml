import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// What guilds are, once.
PopupView {
    id: view

    required property WelcomeToGuild self

    panel: self
    title: Tr.text("Guilds-Welcome-Title")
    tone: Theme.violet
    spacing: Theme.gap

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 300)
        height: width * 0.75
        name: "guilds/welcome"
    }
    Label {
        width: parent.width
        centered: true
        wrap: true
        text: Tr.text("Guilds-Welcome-Text")
    }
    SlabButton {
        objectName: "CloseButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 220)
        tone: Theme.violet
        text: Tr.text("GuildWelcome-Close")
        onClicked: view.self.GoBack()
    }
}
