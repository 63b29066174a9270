import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Minigames

// The start popup: one mini-game's info at a time, and the way to the events section.
PopupView {
    id: view

    required property ThreePanelMiniGamesPopup self

    panel: self
    title: Tr.text("MiniGames-Title")

    ViewSlot {
        objectName: "MiniGameInfoHolder"
        width: parent.width
        height: 420
        screen: view.self.displayedMiniGame
    }

    footer: SlabButton {
        objectName: "PlayButton"
        width: parent.width
        text: Tr.text("MiniGames-Play")
        onClicked: view.self.Play()
    }
}
