pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Economy
import Pelmora.Framework
import Pelmora.Store

// One listing of the exchange: the item in its light, the shards towards it, and the button.
Item {
    id: root

    required property ExchangeListingUI row

    objectName: "Listing_" + row.look.itemId
    height: row.filled ? 132 : 0
    visible: row.filled

    Panel {
        anchors.fill: parent
        selected: root.row.exchangeColor
    }
    // The border: brass once the shards are there.
    Rectangle {
        objectName: "Border"
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border.width: 2
        border.color: root.row.exchangeColor ? "#ffe58f" : "#6e3564"
    }

    Item {
        id: picture

        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 10 }
        width: 112
        height: 112

        Well { anchors.fill: parent; radius: Theme.smallRadius }
        Picture {
            objectName: "ClaimShine"
            anchors.centerIn: parent
            width: parent.width * 1.1
            height: width
            visible: root.row.claimShine
            name: "store/exchange_shine"

            RotationAnimation on rotation {
                running: root.row.claimShine
                from: 0; to: 360; duration: 12000; loops: Animation.Infinite
            }
        }
        StoreLook {
            objectName: "ItemImage"
            anchors { fill: parent; margins: 8 }
            item: root.row.look
        }
        IconButton {
            objectName: "ListingInfoButton"
            anchors { right: parent.right; top: parent.top; margins: -8 }
            size: 34
            icon: "icons/info"
            onClicked: root.row.TapInfo()
        }
    }

    Column {
        anchors { left: picture.right; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        Label {
            objectName: "ItemName"
            width: parent.width
            height: 24
            text: Tr.of(root.row.look.names)
            color: Theme.text
        }

        Item {
            width: parent.width
            height: 30

            Rectangle {
                id: crystal

                objectName: "ShardBorderImage"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: 30
                height: 30
                radius: 15
                color: Theme.dim
                border { width: 2; color: root.row.shardBorder }

                Picture {
                    objectName: "ShardImage"
                    anchors { fill: parent; margins: 2 }
                    name: root.row.shardImage
                    visible: root.row.shardImage !== ""
                }
            }
            Pelmora_Slider {
                objectName: "Slider"
                anchors { left: crystal.right; right: parent.right; leftMargin: 6 }
                anchors.verticalCenter: parent.verticalCenter
                height: 22
                value: root.row.slider
                text: Tr.ltr(root.row.shardTarget)
            }
        }

        SlabButton {
            objectName: "ExchangeButton"
            width: parent.width
            compact: true
            enabled: root.row.buttonEnabled
            tone: root.row.exchangeColor ? Theme.brass : Theme.plum
            text: Tr.of(root.row.buttonText)
            opacity: 0.5 + root.row.buttonAlpha / 2
            onClicked: root.row.TapExchange()

            Picture {
                objectName: "NotEnoughImage"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                anchors.rightMargin: 8
                width: 26
                height: 26
                visible: root.row.notEnough
                name: "store/exchange_lock"
            }
        }
    }
}
