pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store
import Pelmora.Economy

// The preview over the store: the item large and alive, and the way to wear, rent or buy it.
Item {
    id: view

    required property StoreItemDetail detail
    readonly property StoreGridItem look: detail.look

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
        ItemStage {
            id: stage

            objectName: "ItemDetailObject"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
            anchors.topMargin: 54
            height: parent.height - 54 - 18 - buttons.height - 16
            look: view.look
            bubble: view.detail.bubble
            name: view.detail.name
            avatarUrl: view.detail.avatarUrl
            playerName: view.detail.playerName

            RankingFlag {
                anchors { left: parent.left; top: parent.top; leftMargin: 14 }
                ranking: view.detail.ranking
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
                      ? Tr.format(Tr.pick("Ends in {0}", "يتبقى {0}"), view.detail.timeLeft)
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
