import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The bundle's picture and what it holds, then its price and Buy, the offer's old and new price
// with its countdown, or the time left without ads once it is bought.
PopupView {
    id: view

    required property NoAdsBundlePurchace self

    panel: self
    title: Tr.text("Packs-NoAds-Title")
    tone: Theme.teal
    spacing: 10
    goesBack: false
    onCloseClicked: self.Close()

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 260)
        height: width * 200 / 320
        name: "store/no_ads_bundle"
    }

    Column {
        width: parent.width
        spacing: 4

        Repeater {
            model: [
                { name: "DaysAmountText", icon: "icons/no_ads", texts: view.self.daysAmountText },
                { name: "CoinsAmountText", icon: "icons/coin", texts: view.self.coinsAmountText },
                { name: "GemsAmountText", icon: "icons/gem", texts: view.self.gemsAmountText }
            ]

            Amount {
                required property var modelData
                objectName: modelData.name
                anchors.horizontalCenter: parent.horizontalCenter
                height: 32
                icon: modelData.icon
                text: Tr.of(modelData.texts)
                size: Theme.body
                color: Theme.text
            }
        }
    }

    Label {
        objectName: "Price"
        width: parent.width
        visible: view.self.priceVisible && view.self.buyVisible
        text: view.self.price
        size: Theme.title
        centered: true
        color: Theme.gold
        direction: Label.LeftToRight
    }

    Column {
        objectName: "DiscountHolder"
        width: parent.width
        spacing: 2
        visible: view.self.discountVisible && view.self.buyVisible

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            LayoutMirroring.enabled: false

            Label {
                objectName: "OldPrice"
                anchors.verticalCenter: parent.verticalCenter
                text: view.self.oldPrice
                size: Theme.body
                color: Theme.quiet
                direction: Label.LeftToRight

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 2
                    color: Theme.alert
                    rotation: -8
                }
            }
            Label {
                objectName: "NewPrice"
                anchors.verticalCenter: parent.verticalCenter
                text: view.self.newPrice
                size: Theme.title
                color: Theme.gold
                direction: Label.LeftToRight
            }
        }
        Label {
            objectName: "DiscountTimer"
            width: parent.width
            centered: true
            size: Theme.small
            color: Theme.quiet
            text: Tr.text("Packs-Offer-Ends") + " \u2066" + view.self.discountTimer.text + "\u2069"
        }
    }

    Label {
        objectName: "Timer"
        width: parent.width
        visible: view.self.timerVisible
        wrap: true
        centered: true
        size: Theme.body
        color: Theme.good
        text: Tr.text("Packs-NoAds-Left") + " \u2066" + view.self.timer.text + "\u2069"
    }

    footer: SlabButton {
        objectName: "BuyButton"
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        visible: view.self.buyVisible
        tone: Theme.brass
        text: Tr.text("Packs-Buy")
        onClicked: view.self.Buy()
    }
}
