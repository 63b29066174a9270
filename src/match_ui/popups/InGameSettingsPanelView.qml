import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

PopupView {
    id: view

    required property InGameSettingsPanel self

    panel: self
    title: Tr.text("Match-Settings")

    ListRow {
        width: parent.width
        visible: view.self.roomName !== ""
        icon: "icons/key"
        text: Tr.text("Room-Code")

        Label { objectName: "RoomName"; color: Theme.gold; text: Tr.grouped(view.self.roomName) }
    }
    ListRow {
        width: parent.width
        icon: "icons/sound"
        text: Tr.text("Match-Sound")

        Toggle { objectName: "Sfx"; checked: view.self.sfx; onToggled: on => view.self.SetSfx(on) }
    }
    ListRow {
        width: parent.width
        icon: "icons/music"
        text: Tr.text("Match-Music")

        Toggle { objectName: "Music"; checked: view.self.music; onToggled: on => view.self.SetMusic(on) }
    }
    ListRow {
        width: parent.width
        icon: "icons/hint"
        text: Tr.text("Match-Hints")

        Toggle { objectName: "Hints"; checked: view.self.hints; onToggled: on => view.self.SetHints(on) }
    }
    ListRow {
        width: parent.width
        icon: "icons/animations"
        text: Tr.text("Match-Animations")

        // Animations are always on: the switch shows so, and a tap leaves it.
        Toggle { objectName: "Animations"; checked: true }
    }

    footer: SlabButton {
        objectName: "QuitButton"
        width: parent.width
        tone: Theme.ruby
        text: Tr.text("Quit-Match")
        onClicked: view.self.Quit()
    }
}
