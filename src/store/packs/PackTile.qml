import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// A tile that sells a pack: its pile on a glowing ground, the amount, and the price on a brass
// plate; a ribbon with its caption and a sale badge when the pack has them.
Pressable {
    id: tile

    required property PackageElement item
    // The currency's icon beside the amount.
    property string icon: "icons/coin"

    objectName: "Pack_" + item.productId
    onClicked: item.Tap()

    Panel {
        id: ground
        anchors { fill: parent; margins: 4 }
        radius: Theme.smallRadius
        selected: tile.item.useRibbon
    }

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        width: parent.width * 0.92
        height: width * 0.6
        name: "store/shine"
        opacity: tile.item.useRibbon ? 0.9 : 0.45
    }

    Picture {
        objectName: "GraphicImage"
        anchors {
            horizontalCenter: parent.horizontalCenter; top: parent.top
            topMargin: tile.item.useRibbon ? 22 : 10
        }
        width: Math.min(parent.width - 20, parent.height - 78 - (tile.item.useRibbon ? 12 : 0))
        height: width
        name: tile.item.art
        scale: tile.pressed ? 0.96 : 1
    }

    Amount {
        objectName: "Value"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: plate.top; bottomMargin: 2 }
        height: 26
        icon: tile.icon
        text: Tr.of(tile.item.value)
        size: Theme.body
        color: Theme.text
        direction: Label.LeftToRight
    }

    Picture {
        id: plate
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            margins: 10; bottomMargin: 10
        }
        height: 34
        name: "store/price_plate"

        Label {
            objectName: "Price"
            anchors { fill: parent; bottomMargin: 4; leftMargin: 6; rightMargin: 6 }
            text: tile.item.price
            size: Theme.small + 1
            centered: true
            color: "#4a2505"
            direction: Label.LeftToRight
        }
    }

    // A banner across the top; its words keep to the middle, clear of its folded ends.
    Picture {
        objectName: "Ribbon"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: parent.width - 6
        height: width * 44 / 160
        visible: tile.item.useRibbon
        name: "store/most_popular"

        Label {
            objectName: "RibbonCaption"
            x: parent.width * 0.19
            width: parent.width * 0.62
            height: parent.height * 0.8
            text: Tr.of(tile.item.ribbonCaption)
            size: Theme.tiny
            centered: true
            color: Theme.text
            shadow: Theme.dim
        }
    }

    Picture {
        objectName: "SaleBadge"
        anchors {
            right: parent.right; top: parent.top; margins: 2
            topMargin: tile.item.useRibbon ? 30 : 2
        }
        width: 46
        height: 46
        visible: tile.item.useSaleBadge
        name: "store/discount_badge"

        Label {
            anchors.fill: parent
            visible: tile.item.bonus > 0
            text: "+" + tile.item.bonus + "%"
            size: Theme.tiny
            centered: true
            color: Theme.text
            shadow: Theme.dim
            direction: Label.LeftToRight
        }
    }
}
