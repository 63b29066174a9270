pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Game
import Pelmora.MatchUi

// What the players say and throw, over their seats, and above it the slide-in panels.
Item {
    id: root

    required property MatchOverlays overlays
    required property TableLayout layout

    function centreOf(screenSeat: int): point {
        return layout.seatCenters[screenSeat] ?? Qt.point(0, 0)
    }

    Repeater {
        model: root.overlays.emojis.seats

        SeatEmojiItem {
            required property SeatEmoji modelData
            required property int index

            objectName: "Emoji" + index
            emoji: modelData
            centre: root.centreOf(index)
            size: root.layout.portraitSize
        }
    }

    Repeater {
        model: root.overlays.gifts.shown

        GiftItem {
            required property ShownGift item

            gift: item
            start: root.centreOf(item.fromSeat)
            seat: root.centreOf(item.atSeat)
            portrait: root.layout.portraitSize
            inwards: seat.x > root.width / 2 - 1 ? -1 : 1
        }
    }

    Repeater {
        model: root.overlays.phrases.bubbles

        ChatBubbleItem {
            required property ChatBubble modelData
            required property int index

            objectName: "Bubble" + index
            bubble: modelData
            seat: root.centreOf(index)
            seats: root.layout.seatCenters
            portrait: root.layout.portraitSize
            room: root.width
            below: index === 1 || index === 3
        }
    }

    Item {
        anchors { fill: parent; topMargin: root.layout.topInset + Device.safeTop }
        anchors.bottomMargin: root.layout.bottomInset

        ViewSlot { anchors.fill: parent; screen: root.overlays.phrasesPanel }
        ViewSlot { anchors.fill: parent; screen: root.overlays.emojisPanel }
        ViewSlot { anchors.fill: parent; screen: root.overlays.chatPanel }
        ViewSlot { anchors.fill: parent; screen: root.overlays.giftsPanel }
    }
}
