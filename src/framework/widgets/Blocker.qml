import QtQuick
import Pelmora.Framework

// Keeps taps, drags and the wheel from whatever lies underneath.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true
}
