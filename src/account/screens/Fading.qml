import QtQuick
import Pelmora.Account

// What it holds comes and goes with its `FadingPanel`. What it holds as its `content` is made the
// first time that the panel shows: of a screen's panels most never open, and a returning player
// sees none of the sign-in's.
Item {
    id: fading

    required property FadingPanel panel
    // How far below its place it begins.
    property real rise: 0
    property Component content: null
    readonly property bool wanted: panel.shown
    property Item made: null

    function make() {
        if (wanted && !made && content) made = content.createObject(fading)
    }

    anchors.fill: parent
    visible: panel.shown
    enabled: panel.open
    opacity: panel.alpha
    transform: Translate { y: fading.panel.drop * fading.rise }

    onWantedChanged: make()
    Component.onCompleted: make()
}
