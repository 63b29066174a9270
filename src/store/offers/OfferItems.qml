pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// What an offer gives, as its popup and its card show it: the currencies first, with the tiles
// that still fit beside them, then a row of the other tiles.
Column {
    id: view

    required property OfferContents contents
    // A row holds four tiles; a longer one shrinks them to fit.
    readonly property int currencies: (contents.voiceAmount !== "") + (contents.coinsAmount !== "")
                                      + (contents.gemsAmount !== "") + contents.removeAdsShown
    function tileWidth(count) {
        const tiles = Math.max(4, count)
        return Math.min(96, (width - (tiles - 1) * 6) / tiles)
    }

    spacing: 8

    Row {
        id: currencyRow

        readonly property int count: view.currencies + view.contents.currencyTiles.count
        readonly property real tile: view.tileWidth(count)

        objectName: "CurrencyParent"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        visible: count > 0

        OfferCurrencyTile {
            name: "Voice"
            width: currencyRow.tile
            picture: "currency/voice_tickets"
            amount: view.contents.voiceAmount
        }
        OfferCurrencyTile {
            name: "Coins"
            width: currencyRow.tile
            picture: "currency/coins_2"
            amount: view.contents.coinsAmount
        }
        OfferCurrencyTile {
            name: "Gems"
            width: currencyRow.tile
            picture: "currency/gems_2"
            amount: view.contents.gemsAmount
        }
        OfferCurrencyTile {
            name: "RemoveAds"
            width: currencyRow.tile
            picture: "currency/no_ads"
            amount: view.contents.removeAdsShown ? Tr.text("Offers-No-Ads") : ""
        }
        Repeater {
            model: view.contents.currencyTiles

            RewardTile {
                required property GenericRewardItem item
                width: currencyRow.tile
                height: width * 136 / 104
                tile: item
            }
        }
    }

    Grid {
        id: itemRow

        // Four to a row, at the size of a full currency row.
        readonly property real tile: view.tileWidth(4)

        objectName: "ItemsParent"
        anchors.horizontalCenter: parent.horizontalCenter
        columns: Math.min(4, Math.max(1, view.contents.itemTiles.count))
        spacing: 6
        visible: view.contents.itemTiles.count > 0

        Repeater {
            model: view.contents.itemTiles

            RewardTile {
                required property GenericRewardItem item
                width: itemRow.tile
                height: width * 136 / 104
                tile: item
            }
        }
    }
}
