pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Store

// The preview over the store: the item large and alive, and the way to wear, rent or buy it.
Item {
    id: view

    required property StoreItemDetail detail
    readonly property StoreGridItem look: detail.look
    readonly property int kind: look.kind

    visible: detail.slide < 1

    Shade {
        anchors.fill: parent
        presence: 1 - view.detail.slide
        onTapped: view.detail.Back()
    }

    Item {
        id: popUp

        objectName: "StoreItemDetail"
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        height: Math.min(parent.height - 24, 470)
        y: parent.height - height - 12 + view.detail.slide * (height + 40)

        Panel { anchors.fill: parent }

        IconButton {
            objectName: "ItemDetailBackButton"
            anchors { right: parent.right; top: parent.top; margins: 8 }
            icon: "icons/close"
            onClicked: view.detail.Back()
        }

        Label {
            objectName: "ItemName"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
            anchors.rightMargin: 60
            height: 30
            text: Tr.of(view.look.names)
            size: Theme.title
            color: Theme.gold
            shadow: Theme.dim
        }

        // The item, large.
        Item {
            id: stage

            objectName: "ItemDetailObject"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
            anchors.topMargin: 54
            height: parent.height - 54 - 18 - buttons.height - 16

            Well { anchors.fill: parent; radius: Theme.radius }

            // A card back lies on a card; a frame goes round the player's own picture.
            Rectangle {
                anchors.centerIn: parent
                visible: view.kind === 1
                width: Math.min(parent.height * 0.62, parent.width * 0.5)
                height: width * 1.4
                radius: 10
                color: "#fff6e5"
                rotation: -6

                Picture {
                    anchors { fill: parent; margins: 6 }
                    name: view.look.picture
                }
            }

            Avatar {
                anchors.centerIn: parent
                visible: view.kind === 8
                size: Math.min(parent.height, parent.width) * 0.56
                avatarUrl: view.detail.avatarUrl
                framed: false
            }

            StoreLook {
                objectName: "RentableItemImage"
                anchors.centerIn: parent
                visible: view.kind !== 1 && view.kind !== 6 && view.kind !== 7
                width: Math.min(parent.height, parent.width) * (view.kind === 8 ? 0.8 : 0.86)
                height: width
                item: view.look
            }

            // The chat sample: a line in the bubble, under a name in its colour.
            Column {
                objectName: "ChatBubbleDetailObject"
                anchors.centerIn: parent
                width: parent.width * 0.8
                spacing: 4
                visible: view.kind === 6 || view.kind === 7

                Label {
                    width: parent.width
                    height: 26
                    text: Tr.isolate(view.detail.playerName)
                    color: view.detail.name.nameColor
                    shadow: Theme.dim
                }
                StoreLook {
                    width: parent.width
                    height: width * 0.5
                    item: view.detail.bubble
                    sample: Tr.pick("Good game, well played!", "لعبة حلوة، أحسنت!")
                    sampleColor: view.detail.name.nameColor
                }
            }

            // The ranking flag drops in, and its words follow.
            Item {
                objectName: "RankingAnimationParent"
                anchors { left: parent.left; top: parent.top; leftMargin: 14 }
                width: 72
                height: 84
                visible: view.detail.rankingShown

                SkeletonView {
                    objectName: "RankingAnimation"
                    anchors.fill: parent
                    skeleton: view.detail.rankingAnimation
                }
                Column {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                    anchors.topMargin: 14
                    width: 58
                    opacity: view.detail.textsPlay ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 200 } }

                    Label {
                        objectName: "UpperSelector"
                        width: parent.width
                        height: 18
                        text: Tr.of(view.detail.upperTexts)
                        size: Theme.tiny
                        centered: true
                    }
                    Label {
                        objectName: "LowerSelector"
                        width: parent.width
                        height: 18
                        text: Tr.of(view.detail.lowerTexts)
                        size: Theme.tiny
                        centered: true
                        color: Theme.gold
                    }
                }
            }
        }

        Column {
            id: buttons

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18 }
            spacing: 8

            Label {
                objectName: "RentTimeText"
                width: parent.width
                height: 24
                visible: text !== ""
                text: view.detail.owned && view.detail.timeLeft !== ""
                      ? Tr.format(Tr.pick("Ends in {0}", "ينتهي بعد {0}"), view.detail.timeLeft)
                      : Tr.of(view.detail.rentTime)
                centered: true
                color: Theme.quiet
            }

            SlabButton {
                objectName: "SelectButton"
                width: parent.width
                visible: view.detail.owned && view.detail.selectVisible
                enabled: view.detail.selectEnabled
                tone: Theme.teal
                text: view.detail.selectText
                onClicked: view.detail.Select()
            }

            SlabButton {
                objectName: "RentButton"
                width: parent.width
                visible: !view.detail.owned && view.detail.showMain
                enabled: view.detail.mainEnabled
                icon: view.detail.barred.length > 0 ? "" : (view.detail.forGems ? "icons/gem" : "icons/coin")
                text: view.detail.barred.length > 0 ? Tr.of(view.detail.barred)
                                                    : view.detail.mainPrice
                onClicked: view.detail.Rent()

                Tag {
                    objectName: "SeasonPassDiscount"
                    anchors { right: parent.right; top: parent.top; margins: -6 }
                    visible: view.detail.seasonDiscount
                    size: Theme.tiny
                    tone: Theme.violet
                    text: "-10%"
                    direction: Label.LeftToRight
                }
            }

            Row {
                objectName: "DiscountButtonsHolder"
                width: parent.width
                spacing: 8
                visible: !view.detail.owned && view.detail.showPair

                SlabButton {
                    objectName: "RentButton2"
                    width: (parent.width - 8) / 2
                    compact: true
                    tone: Theme.plum
                    icon: "icons/gem"
                    text: view.detail.fullPrice
                    onClicked: view.detail.Rent()
                }
                SlabButton {
                    objectName: "RentButtonWatchAds"
                    width: (parent.width - 8) / 2
                    compact: true
                    icon: "icons/gem"
                    text: view.detail.adPrice
                    onClicked: view.detail.RentAfterAd()

                    Tag {
                        anchors { right: parent.right; top: parent.top; margins: -6 }
                        size: Theme.tiny
                        tone: Theme.green
                        text: "▶ -10%"
                        direction: Label.LeftToRight
                    }
                }
            }
        }
    }
}
