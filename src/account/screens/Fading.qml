import QtQuick
import Pelmora.Account

// What it holds comes and goes with its `FadingPanel`.
Item {
    id: fading

    required property FadingPanel panel
    // How far below its place it begins.
    property real rise: 0

    anchors.fill: parent
    visible: panel.shown
    enabled: panel.open
    opacity: panel.alpha
    transform: Translate { y: fading.panel.drop * fading.rise }
}
