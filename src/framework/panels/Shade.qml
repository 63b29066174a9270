import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// Darkens the screen, more towards its edges, and takes every tap that misses what lies on it.
Item {
    id: shade

    property real strength: 0.85
    // 0 to 1, as it comes and goes.
    property real presence: 1

    signal tapped

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
        opacity: shade.strength * shade.presence
    }

    Picture {
        anchors.fill: parent
        fillMode: Image.Stretch
        name: "widgets/vignette"
        opacity: shade.strength > 0 ? 0.5 * shade.presence : 0
    }

    Blocker {
        objectName: "Background"
        onClicked: shade.tapped()
    }
}
