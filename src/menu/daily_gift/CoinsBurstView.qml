import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// Coins that burst from the middle of the screen.
Mirrored {
    id: view

    required property CoinsBurst self

    ParticleView {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        emitter: view.self.emitter
    }
}
