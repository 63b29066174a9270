pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu
import Pelmora.Social

// The daily box on its turning light, the countdown or the claim, and the coins of the claim.
SectionView {
    id: view

    required property DailyGiftPanel self

    panel: self
    title: Tr.text("Daily_Gift_V2")
    onWidthChanged: if (view.self) view.self.SetCanvas(width, height)
    onHeightChanged: if (view.self) view.self.SetCanvas(width, height)

    Item {
        id: stage
        anchors.fill: parent

        // The box's middle.
        readonly property real midX: width / 2
        readonly property real midY: height * 0.42

        Repeater {
            model: view.self.stripes

            Rectangle {
                required property GiftSprite item
                x: stage.midX
                y: stage.midY - height / 2
                width: item.size / 2
                height: 36
                opacity: item.alpha
                transformOrigin: Item.Left
                rotation: item.rotation
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#fff1bf" }
                    GradientStop { position: 1; color: "#00fff1bf" }
                }
            }
        }

        Picture {
            objectName: "FillCircle"
            x: stage.midX - width / 2
            y: stage.midY - height / 2
            width: 300
            height: 300
            rotation: view.self.fillRotation
            opacity: 0.5
            name: "gift_box/glow"
        }

        GiftBoxArt {
            id: box
            objectName: "Box"
            x: stage.midX - width / 2
            y: stage.midY - height / 2
            width: 220
            height: 220
            rotation: view.self.boxRotation
            tint: Theme.ruby.top
            glowAlpha: view.self.glow ? 1 : 0
            backFilledAlpha: view.self.lidShown ? 0 : 1
            lidAlpha: view.self.lidShown ? view.self.lidAlpha : 0
            lidY: view.self.lidY
        }

        Repeater {
            model: [{shown: view.self.notReadyShown, y: view.self.notReadyY, alpha: view.self.notReadyAlpha,
                     key: "Daily-Gift-Not-Ready", name: "GiftNotReady"},
                    {shown: view.self.readyShown, y: view.self.readyY, alpha: view.self.readyAlpha,
                     key: "Daily-Gift-Ready", name: "GiftReady"},
                    {shown: view.self.moreShown, y: view.self.moreY, alpha: view.self.moreAlpha,
                     key: "Daily-Gift-More", name: "MoreGifts"}]

            Label {
                required property var modelData
                objectName: modelData.name
                x: Theme.margin
                width: stage.width - 2 * Theme.margin
                y: stage.midY + 120 - modelData.y - 100
                visible: modelData.shown
                opacity: modelData.alpha
                centered: true
                wrap: true
                size: Theme.title
                shadow: Theme.shadow
                text: Tr.text(modelData.key)
            }
        }

        Column {
            objectName: "CountDownParent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.midY + 200
            visible: view.self.countDownShown && !view.self.readyCaption
            spacing: 4

            Label { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.quiet; text: Tr.text("Daily-Gift-Next") }
            Label {
                objectName: "CounteDownText"
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.huge
                color: Theme.gold
                direction: Label.LeftToRight
                text: view.self.countDown
            }
        }

        SlabButton {
            objectName: "ClaimButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.height - 180 + view.self.claimY
            width: 240
            visible: view.self.readyCaption || view.self.claimY < 160
            enabled: view.self.claimInteractable
            tone: Theme.green
            text: Tr.text(view.self.readyCaption ? "Daily-Gift-Claim" : "Daily-Gift-Claimed")
            onClicked: view.self.Claim()
        }
    }

    // The claim: a dark veil, the big coin and its amount, and the coins flying to the wallet.
    Rectangle {
        objectName: "BlackImage"
        parent: view
        anchors.fill: parent
        visible: view.self.blackShown
        color: Qt.rgba(0, 0, 0, view.self.blackAlpha)

        Picture {
            id: bigCoin
            objectName: "BigCoinImage"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: view.self.bigCoinY - 40
            width: 150
            height: 150
            scale: view.self.bigCoinScale
            opacity: view.self.bigCoinAlpha
            name: "icons/coin"
        }
        Label {
            objectName: "GiftAmount"
            anchors { top: bigCoin.bottom; topMargin: 10 + view.self.amountY; horizontalCenter: parent.horizontalCenter }
            opacity: view.self.amountAlpha
            size: Theme.huge
            color: Theme.gold
            shadow: Theme.shadow
            direction: Label.LeftToRight
            text: view.self.giftAmount.text
        }
        Repeater {
            model: view.self.smallCoins

            Picture {
                required property GiftSprite item
                x: parent.width / 2 + item.x - width / 2
                y: parent.height / 2 + item.y - height / 2
                width: item.size
                height: item.size
                rotation: item.rotation
                visible: view.self.coinsShown
                name: "icons/coin"
            }
        }
    }
}
