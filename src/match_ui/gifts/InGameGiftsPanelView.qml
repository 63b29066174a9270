pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi
import Pelmora.Social
import Pelmora.Account

SlidePanel {
    id: view

    required property InGameGiftsPanel self

    panel: self
    title: Tr.text(self.showsStickers ? "Stickers-Hint" : "Gifts-Hint")
    contentHeight: tabs.height + (grid.columns > 3 ? 1 : 2) * grid.cellHeight + footer.height + 20
    onVisibleChanged: grid.positionViewAtBeginning()

    Tabs {
        id: tabs

        width: parent.width
        model: [{ text: Tr.text("Gifts-Tab"), name: "GiftsTab" },
                { text: Tr.text("Stickers-Tab"), name: "StickersTab" }]
        currentIndex: view.self.showsStickers ? 1 : 0
        onPicked: index => view.self.showsStickers = index === 1
    }

    ContentGrid {
        id: grid

        anchors { fill: parent; topMargin: tabs.height + 10; bottomMargin: footer.height + 10 }
        minCellWidth: 118
        cellHeight: 132
        emptyIcon: "icons/quiet/gift"
        emptyText: Tr.text("Gifts-Empty")
        model: view.self.showsStickers ? view.self.stickers : view.self.gifts

        delegate: GiftTileItem {
            width: grid.cellWidth
            height: grid.cellHeight
            selected: item === view.self.selectedGift || item === view.self.selectedSticker
            onClicked: view.self.Tap(item)
        }
    }

    Item {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: 80

        Row {
            anchors.centerIn: parent
            spacing: 6
            visible: !view.self.showsStickers
            enabled: view.self.selectedGift !== null

            Repeater {
                model: view.self.receivers

                Pressable {
                    id: receiver

                    required property PlayerInfoUI modelData

                    objectName: "GiftButton" + modelData.screenSeat
                    width: 88
                    height: footer.height
                    opacity: enabled ? 1 : 0.45
                    onClicked: view.self.GiveTo(modelData.infoIndex)

                    Avatar {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 54
                        avatarUrl: receiver.modelData.avatarUrl
                        userId: receiver.modelData.userId
                        picture: receiver.modelData.picture
                        originalColor: Theme.seats[Math.max(0, receiver.modelData.infoIndex)]

                        // The character, as at the table.
                        Picture {
                            anchors { fill: parent; margins: 2 }
                            name: receiver.modelData.portrait
                            opacity: receiver.modelData.portraitAlpha
                        }
                    }
                    Label {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 22
                        size: Theme.small
                        centered: true
                        direction: Label.Content
                        text: receiver.modelData.playerName
                    }
                }
            }
            SlabButton {
                objectName: "GiftAllButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 136
                compact: true
                text: Tr.text("Gift-All")
                onClicked: view.self.GiveToAll()
            }
        }

        SlabButton {
            objectName: "SendStickerButton"
            anchors.centerIn: parent
            width: 260
            visible: view.self.showsStickers
            enabled: view.self.selectedSticker !== null
            text: Tr.text("Sticker-Send")
            onClicked: view.self.SendSticker()
        }
    }
}
