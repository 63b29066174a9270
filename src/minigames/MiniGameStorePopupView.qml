pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Minigames

// A mini-game's stores: a section each, a tile per item, the game's tokens at the top.
PopupView {
    id: view

    required property MiniGameStorePopup self

    panel: self
    title: Tr.text("MiniGame-Store")

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Picture { anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; name: "minigames/" + view.self.miniGameId + "/currency" }
        Label { objectName: "eventCurrencyCount"; anchors.verticalCenter: parent.verticalCenter; text: Tr.ltr(view.self.eventCurrencyCount); color: Theme.gold; size: Theme.title }
    }

    ListView {
        objectName: "storeScroll"
        width: parent.width
        height: 380
        clip: true
        spacing: Theme.gap
        model: view.self.generatedStores
        delegate: Column {
            id: section
            required property var modelData
            width: ListView.view.width
            spacing: 8
            Label { width: parent.width; text: section.modelData.title; color: Theme.quiet }
            Flow {
                width: parent.width
                spacing: Theme.gap
                Repeater {
                    model: section.modelData.tiles
                    delegate: Pressable {
                        id: tile
                        required property var modelData
                        objectName: "Item_" + modelData.id
                        width: 112
                        height: 150
                        enabled: !modelData.owned
                        onClicked: view.self.Tap(modelData.store, modelData.id)
                        Panel {
                            anchors.fill: parent
                            scale: tile.pressed ? 0.97 : 1
                            RemotePicture { anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 } height: 86; storagePath: tile.modelData.picture }
                            Label {
                                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                                visible: tile.modelData.amount > 1
                                text: Tr.ltr("×" + tile.modelData.amount)
                                size: Theme.small
                            }
                            Row {
                                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                                spacing: 4
                                visible: !tile.modelData.owned
                                Picture { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; visible: tile.modelData.currencyIcon; name: "minigames/" + view.self.miniGameId + "/currency" }
                                Label { objectName: "priceText"; anchors.verticalCenter: parent.verticalCenter; markup: true; text: tile.modelData.priceText; color: Theme.gold }
                            }
                            Label {
                                objectName: "ownedText"
                                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                                visible: tile.modelData.owned
                                text: Tr.text("MiniGame-Owned")
                                color: Theme.good
                            }
                            Rectangle { objectName: "itemFade"; anchors.fill: parent; radius: Theme.radius; color: "#80140612"; visible: tile.modelData.owned }
                        }
                    }
                }
            }
        }
    }
}
