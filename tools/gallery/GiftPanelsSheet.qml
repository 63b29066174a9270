import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The mini-profile's gift view on its own, in a card of the popup's size.
Item {
    id: sheet

    property MiniProfileGiftPanels panels

    // Among the popups: under the messages, the toasts and the veil.
    z: 4.5e7

    Rectangle { anchors.fill: parent; color: "#d90a0106" }

    PopupFrame {
        id: frame
        title: Tr.pick("Send a Gift", "أرسل هدية")
        tone: Theme.violet

        MiniProfileGiftPages {
            width: parent.width
            height: Math.min(frame.room, 560)
            panels: sheet.panels
        }
    }
}
