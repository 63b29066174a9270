import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// A test row for one product: its store id, its price and the button that buys it.
Item {
    id: row

    required property IAPTestElement element

    objectName: "IAPTest_" + element.productId
    height: 64

    Panel { anchors.fill: parent; radius: Theme.smallRadius }

    Label {
        objectName: "ProductId"
        anchors { left: parent.left; right: button.left; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: 14
        anchors.rightMargin: 8
        height: 24
        text: row.element.productId
        direction: Label.LeftToRight
    }
    SlabButton {
        id: button

        objectName: "PurchaseButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 10 }
        width: 120
        compact: true
        tone: Theme.green
        text: Tr.ltr(row.element.price)
        onClicked: row.element.Purchase()
    }
}
