import QtQuick
import Pelmora.Minigames

// A flick game's lobby, its ways to play placed by the screen's shape.
Item {
    id: view

    required property FlickMiniGamePanel self

    BasicMiniGamePanelView {
        anchors.fill: parent
        self: view.self
        holderY: view.self.screenRelativeHolder.y
    }
}
