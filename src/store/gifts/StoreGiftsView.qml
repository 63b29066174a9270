pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework
import Pelmora.Store

// The store's two free gift slots, side by side at the top of its first page.
Item {
    id: view

    required property StoreGifts gifts

    objectName: "GiftsList"
    implicitHeight: 224

    Row {
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }

        GiftSlot {
            objectName: "DailyGift"
            width: view.width / 2
            height: parent.height
            slot: view.gifts.daily
            picture: "store/gift_daily"
            tone: Theme.ruby
        }
        GiftSlot {
            objectName: "WeeklyGift"
            width: view.width / 2
            height: parent.height
            slot: view.gifts.weekly
            picture: "store/gift_weekly"
            tone: Theme.teal
        }
    }
}
