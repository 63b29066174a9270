import QtQuick
import Pelmora.Framework
import Pelmora.Room

// The basic rules' create button in its place, the complex rules' one in its place, and the two
// on their way as they swap.
Mirrored {
    function swapMiddle() { middle.swap.ShowAdvance(); }

    Ground { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: 30

        CreateButtonsStrip {}
        CreateButtonsStrip { Component.onCompleted: swap.ShowAdvance() }
        CreateButtonsStrip { id: middle }
    }
}
