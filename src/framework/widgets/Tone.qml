import QtQuick

// The colours of one material that buttons, bars and tiles are made of.
QtObject {
    required property color top
    required property color bottom
    required property color lip
    property color text: "#fff6e5"
    property color rim: "#59ffffff"
    property color textShadow: Qt.alpha(lip, 0.75)
    property real gloss: 0.2
}
