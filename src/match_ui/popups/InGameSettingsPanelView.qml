import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

PopupView {
    id: view

    required property InGameSettingsPanel self

    // A low window takes the rows closer together, so that every switch is in sight.
    readonly property int rows: self.roomName !== "" ? 5 : 4
    readonly property real rowHeight: Math.max(Theme.target,
                                               Math.min(68, (room - (rows - 1) * spacing) / rows))

    panel: self
    title: Tr.text("Match-Settings")
    spacing: Device.landscape ? 8 : 14

    ListRow {
        width: parent.width
        height: view.rowHeight
        visible: view.self.roomName !== ""
        icon: "icons/key"
        text: Tr.text("Room-Code")

        Label { objectName: "RoomName"; color: Theme.gold; text: Tr.ltr(view.self.roomName) }
    }
    ListRow {
        width: parent.width
        height: view.rowHeight
        icon: "icons/sound"
        text: Tr.text("Match-Sound")

        Toggle { objectName: "Sfx"; checked: view.self.sfx; onToggled: on => view.self.SetSfx(on) }
    }
    ListRow {
        width: parent.width
        height: view.rowHeight
        icon: "icons/music"
        text: Tr.text("Match-Music")

        Toggle { objectName: "Music"; checked: view.self.music; onToggled: on => view.self.SetMusic(on) }
    }
    ListRow {
        width: parent.width
        height: view.rowHeight
        icon: "icons/hint"
        text: Tr.text("Match-Hints")

        Toggle { objectName: "Hints"; checked: view.self.hints; onToggled: on => view.self.SetHints(on) }
    }
    ListRow {
        width: parent.width
        height: view.rowHeight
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
