#pragma once

#include "economy/purchases/purchaser.h"
#include "economy/rewards.h"
#include "engine/object_list.h"
#include "store/offers/merged_offer.h"

class GenericRewardItem;

// What an offer's popup and its card in the offers strip both show: the currencies it gives, its
// other rewards as tiles in two rows, and its new and old price. It owns the tiles that it makes.
class OfferContents : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("An offer's screen adds it")
  VIEW_STATE(QString, voiceAmount)
  VIEW_STATE(QString, coinsAmount)
  VIEW_STATE(QString, gemsAmount)
  VIEW_STATE(bool, removeAdsShown)
  // Beside the currencies, while they leave room; then the item row.
  VIEW_PART(ObjectList, currencyTiles)
  VIEW_PART(ObjectList, itemTiles)
  VIEW_STATE(QString, price)
  VIEW_STATE(QString, oldPrice)
  VIEW_STATE(bool, oldPriceShown)

 public:
  // The currency row holds four things at most. The popup counts only the currencies and the
  // passes against it; a card counts every tile.
  static constexpr int kCurrencyRowRoom = 4;
  // How both count down the time that the offer has left.
  static constexpr auto kTimerFormat = "{0:D1}d {1:D2}h {2:D2}m {3:D2}s";
  enum class Counting { CurrenciesAndPasses, EveryTile };
  enum class Kind { Box, NoAds, SeasonPass, Cosmetic };
  struct Tile {
    RewardItem item;
    Kind kind = Kind::Box;
    bool inCurrencyRow = false;
    int boxIndex = 0;  // Of a box: 0 normal, 1 rare, 2 legendary.
  };

  OfferContents();

  void Fill(const MergedOffer& offer, Counting counting);

  // The tiles of an offer's items, with the rows that they take; what is no reward is left out.
  static std::vector<Tile> Place(const MergedOffer& offer, Counting counting);
  static int CurrencyCount(const MergedOffer& offer);
  // "$4.99" for 5, or the store's own price when it is to be shown and it sells the product.
  static QString PriceText(const QString& productId, int dollars);

 private:
  // The rows leave the view before their tiles go.
  void OnDestroy() override;
  void FillPrices(const MergedOffer& offer);
  void AddTile(const Tile& tile);

  std::vector<GenericRewardItem*> tiles_;
};

// Buying an offer with money, from its popup or its card.
namespace OfferSale {

// An offer without a segment cannot be bought: a message says so and `onConfirmed` never runs.
// A refusal of the store or a failed payment lifts the veil without it, too.
void Buy(const MergedOffer& offer, Purchaser::ConfirmedCallback onConfirmed);

}  // namespace OfferSale
