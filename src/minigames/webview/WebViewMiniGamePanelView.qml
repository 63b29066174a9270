import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Minigames

// Behind the web game's page: what shows while it loads, or why it could not.
Item {
    id: panel

    required property WebViewMiniGamePanel self

    ContentState {
        anchors.fill: parent
        loading: !panel.self.failed
        failed: panel.self.failed
        failedText: Tr.text("MiniGame-Failed")
    }
}
