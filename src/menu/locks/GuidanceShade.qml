import QtQuick
import Pelmora.Framework

// Darkens and blocks what a new player is not to touch yet.
Rectangle {
    color: Qt.alpha(Theme.dim, 0.6)

    Blocker {}
}
