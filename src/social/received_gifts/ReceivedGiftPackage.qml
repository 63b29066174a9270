pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store
import Pelmora.Social

// What an opened gift shows: the pack that was bought for the player, the season pass, or the
// coins of a free gift.
Item {
    id: shown

    required property ReceivedGift gift
    readonly property bool pack: gift.packageTile !== null

    implicitWidth: 120
    implicitHeight: 156

    Repeater {
        model: shown.pack ? 1 : 0

        PackTile {
            objectName: shown.gift.packageKind + "PackageElement"
            width: shown.width
            height: shown.height
            item: shown.gift.packageTile as PackageElement
            icon: shown.gift.packageKind === "Gems" ? "icons/gem"
                  : shown.gift.packageKind === "Voice" ? "currency/voice_ticket" : "icons/coin"
            enabled: false
        }
    }

    Picture {
        objectName: "InGameGiftPackage"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
        visible: shown.gift.packageKind === "InGameGift" || shown.gift.packageKind === "SeasonPass"
        width: Math.min(96, parent.width)
        height: width
        name: shown.gift.packageKind === "SeasonPass" ? "currency/season_pass" : "currency/coins_3"
    }
    Amount {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        visible: shown.gift.packageKind === "InGameGift"
        height: 26
        text: Tr.kFormat(shown.gift.coinAmount)
        size: Theme.title
        color: Theme.gold
        direction: Label.LeftToRight
    }
    Label {
        objectName: "SeasonPassElement"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
        visible: shown.gift.packageKind === "SeasonPass"
        height: 26
        centered: true
        text: Tr.text("Received-Gifts-Season-Pass")
        color: Theme.gold
        shadow: Theme.dim
    }
}
