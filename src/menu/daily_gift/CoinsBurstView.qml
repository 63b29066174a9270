import QtQuick
import Pelmora.Engine
import Pelmora.Menu

// Coins that burst from the middle of the screen.
Item {
    id: view

    required property CoinsBurst self

    anchors.fill: parent

    ParticleView {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        emitter: view.self.emitter
    }
}
