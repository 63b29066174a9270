import QtQuick
import Pelmora.Framework
import Pelmora.Room

// The create buttons of the basic and the complex rules, one at a time in the same place: `swap`
// moves them, each by the height of its centre above the strip's bottom edge.
Item {
    id: strip

    readonly property CreateButtonSwap swap: CreateButtonSwap {}

    signal basicPressed
    signal advancePressed

    width: 300
    height: 66.5
    clip: true

    SlabButton {
        objectName: "basicButton"
        width: strip.width
        y: strip.height - strip.swap.basicY - height / 2
        icon: "icons/plus"
        text: Tr.text("Friendly-Create-Room")
        onClicked: strip.basicPressed()
    }
    SlabButton {
        objectName: "advanceButton"
        width: strip.width
        y: strip.height - strip.swap.advanceY - height / 2
        tone: Theme.plum
        icon: "icons/plus"
        text: Tr.text("Friendly-Create-Complex-Room")
        onClicked: strip.advancePressed()
    }
}
