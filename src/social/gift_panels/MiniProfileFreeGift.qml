import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The free daily coin gift, shaped like a pack tile.
Pressable {
    id: gift

    required property MiniProfileGiftPanel panel
    // On its way into the box, where it keeps its look and takes no tap.
    property bool carried: false

    objectName: carried ? "CarriedGift" : "InGameGiftButton"
    enabled: carried || panel.giftButtonInteractable && !panel.animating
    onClicked: if (!carried) panel.Tap(0)

    Panel {
        anchors { fill: parent; margins: 4 }
        radius: Theme.smallRadius
        selected: true
    }
    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        width: Math.min(parent.width - 24, parent.height - 86)
        height: width
        name: "store/gift_daily"
        scale: gift.pressed ? 0.96 : 1
    }
    Amount {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: plate.top; bottomMargin: 2 }
        height: 26
        icon: "icons/coin"
        text: Tr.kFormat(gift.panel.freeGiftAmount)
        size: Theme.body
        color: Theme.text
        direction: Label.LeftToRight
    }
    Slab {
        id: plate
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        height: 34
        tone: Theme.green
        radius: 10
        lip: 3

        Label {
            anchors { fill: parent; bottomMargin: 3 }
            text: Tr.text("MiniProfile-Gifts-Free")
            size: Theme.small + 1
            centered: true
            color: Theme.text
        }
    }
}
