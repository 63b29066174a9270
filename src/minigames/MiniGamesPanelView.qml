import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Minigames

// The mini-games section: the panel of the game that the player opened.
SectionView {
    id: view

    required property MiniGamesPanel self

    panel: self
    title: Tr.text("MiniGames-Title")

    ViewSlot {
        objectName: "panelHolder"
        anchors.fill: parent
        screen: view.self.currentPanel
        visible: view.self.currentPanel !== null
    }

    ContentState {
        objectName: "MiniGamesError"
        anchors.fill: parent
        failed: view.self.errorShown
        failedText: Tr.text("MiniGame-Failed")
        visible: view.self.errorShown
    }
}
