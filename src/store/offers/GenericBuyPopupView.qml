pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The view of GenericBuyPopup: the package's title, its main box or picture, its rewards in two
// rows, and the price on the buy button.
PopupLayer {
    id: view

    required property GenericBuyPopup self
    // Three tiles fit a row; a longer row shrinks its tiles to fit.
    function tileWidth(count) {
        const tiles = Math.max(3, count)
        return Math.min(112, (frame.width - 2 * 18 - (tiles - 1) * 8) / tiles)
    }

    panel: self

    PopupFrame {
        id: frame

        objectName: "Holder"
        title: Tr.of(view.self.title)
        tone: view.self.backgroundShown ? Theme.ruby : Theme.violet
        onCloseClicked: view.self.GoBack()

        Item {
            objectName: "BackgroundImage"
            width: parent.width
            height: width * 200 / 320
            visible: view.self.backgroundShown || !view.self.flagShown

            Picture {
                anchors.fill: parent
                name: view.self.picture
            }
        }

        Item {
            objectName: "FlagMarker"
            width: parent.width
            height: 150
            visible: view.self.flagShown

            Picture {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                anchors.topMargin: -30
                width: 172
                height: 172
                name: "backgrounds/glow"
                opacity: 0.7
            }
            Picture {
                objectName: "BoxImage"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                width: 112
                height: 112
                name: view.self.boxImage
            }
            Label {
                objectName: "MysteryBoxTitleText"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 30
                text: Tr.of(view.self.boxTitle)
                size: Theme.body
                centered: true
                color: Theme.gold
                shadow: Theme.dim
            }
        }

        Picture {
            objectName: "PlusMarker"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 30
            height: 30
            visible: view.self.flagShown && view.self.topItems.count > 0
            name: "icons/plus"
        }

        Repeater {
            model: [view.self.topItems, view.self.bottomItems]

            Row {
                id: row

                required property var modelData
                required property int index

                objectName: index === 0 ? "TopItemsHolder" : "ButtomItemsHolder"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                visible: modelData.count > 0

                Repeater {
                    model: row.modelData

                    RewardTile {
                        required property GenericRewardItem item
                        width: view.tileWidth(row.modelData.count)
                        height: width * 136 / 104
                        tile: item
                    }
                }
            }
        }

        footer: SlabButton {
            objectName: "BuyButton"
            width: parent.width
            tone: Theme.brass
            icon: view.self.gemShown ? "icons/gem" : ""
            text: view.self.price
            direction: Label.LeftToRight
            onClicked: view.self.Buy()
        }
    }

    Item {
        objectName: "SaleMarker"
        x: frame.x + (Tr.arabic ? frame.width - width + 14 : -14)
        y: frame.y - 18
        width: 84
        height: 84
        visible: view.self.saleShown

        Picture {
            anchors.fill: parent
            name: "store/discount_badge"
        }
        Label {
            objectName: "SaleAmountText"
            anchors.centerIn: parent
            width: 52
            height: 44
            text: Tr.of(view.self.saleText)
            size: Theme.tiny
            wrap: true
            centered: true
            color: Theme.text
            shadow: Theme.dim
        }
    }
}
