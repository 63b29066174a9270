import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// A coin pack of the older section: its pile, its amount and its price.
Item {
    id: row

    required property InStoreCoinPack pack

    objectName: "CoinPack_" + pack.productId
    height: 96

    Panel { anchors.fill: parent }

    Picture {
        id: pile
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 6 }
        width: 88
        height: 88
        name: "store/pack_coins_" + Math.min(6, row.pack.graphic + 1)
    }
    Picture {
        id: coin
        anchors { left: pile.right; verticalCenter: parent.verticalCenter; leftMargin: 6 }
        width: 28
        height: 28
        name: "icons/coin"
    }
    Label {
        anchors { left: coin.right; right: buy.left; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: 6
        anchors.rightMargin: 8
        height: 32
        text: Tr.ltr(row.pack.amount)
        size: Theme.title
        color: Theme.gold
        shadow: Theme.dim
    }
    SlabButton {
        id: buy

        objectName: "PackBuyButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 12 }
        width: 120
        compact: true
        tone: Theme.green
        text: Tr.ltr(row.pack.price)
        onClicked: row.pack.Buy()
    }
}
