/*
 * Turns a merged offer into what its popup and card display, and starts its purchase. Fill
 * replaces the previous contents: it sets the currency texts, has Place sort the items into two
 * rows, builds a tile for each and then sets the prices. Place works on plain data and creates no
 * tiles, so the row rules stand apart from the view. Buying goes through the purchaser, with the
 * offer's segment and ids in the payload.
 */
#include "store/offers/offer_contents.h"

#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/purchases/purchaser.h"
#include "economy/reveal/generic_reward_item.h"
#include "economy/reveal/reward_look.h"
#include "framework/library/extensions.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "kits/store/store_kit.h"
#include "store/bundles/bundle_sale.h"

namespace {

using Kind = OfferContents::Kind;

// Matches whole ids only; -1 tells Place to reuse the look of the previous box.
int BoxIndex(const QString& id) {
  return id == "Normal_Box" ? 0 : id == "Rare_Box" ? 1 : id == "Legendary_Box" ? 2 : -1;
}

// The substring tests come first, and only then is the text before the first underscore tried as a
// cosmetic's kind, case-sensitively. An id that fits nothing makes Place skip the item.
std::optional<Kind> KindOf(const QString& id) {
  if (id.contains("_Box")) return Kind::Box;
  if (id.contains("no_ads")) return Kind::NoAds;
  if (id.contains("season_pass")) return Kind::SeasonPass;
  if (Stats::KindOf(id.section('_', 0, 0), Qt::CaseSensitive)) return Kind::Cosmetic;
  return std::nullopt;
}

// Null when localized prices are off, the id is empty or the store does not list the product.
// Callers then fall back to the dollar price.
const StoreProduct* LocalizedProduct(const QString& productId) {
  if (!RemoteValues::LocalizedCurrency || productId.isEmpty()) return nullptr;
  for (const StoreProduct& product : Purchaser::ListedProducts()) {
    if (product.id == productId) return &product;
  }
  return nullptr;
}

QString SeasonPassTitle() {
  // Held for the whole function, because the pass points into this catalogue.
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  const SeasonPassData* pass = catalogue ? catalogue->ActiveSeasonPass() : nullptr;
  if (pass && !pass->Titles.empty()) {
    // Arabic asks for index 1, cut to the last title, so a pass with a single title shows it in
    // both languages.
    return pass->Titles[std::min<size_t>(Language::IsArabic(), pass->Titles.size() - 1)];
  }
  return Language::Pick("Pelmora Pass", "موسم بلمورا");
}

QString CosmeticDays(int amount) {
  // An amount of -1 marks a cosmetic that is kept for good; other amounts are days.
  if (amount == -1) return Language::Pick("Permanent", "دائم");
  return Extensions::ToAbsoluteDays(amount);
}

}  // namespace

OfferContents::OfferContents()
    : currencyTiles_(new ObjectList(this)), itemTiles_(new ObjectList(this)) {}

// Removing the ads takes a place in the row just as a currency does.
int OfferContents::CurrencyCount(const MergedOffer& offer) {
  return int(offer.GemsAmount > 0) + int(offer.CoinsAmount > 0) +
         int(offer.VoiceTicketsAmount > 0) + int(offer.RemovesAds);
}

// With gems and coins the count starts at 2. Given a box, a no-ads item, a season pass and a
// cosmetic, CurrenciesAndPasses leaves the box uncounted, so the first three join the currencies
// and the cosmetic goes below. EveryTile counts the box too, so the row is full after the no-ads
// item and the last two go below.
std::vector<OfferContents::Tile> OfferContents::Place(const MergedOffer& offer, Counting counting) {
  std::vector<Tile> tiles;
  int count = CurrencyCount(offer);
  // Starts at the normal box, which is what an unknown box gets when no box precedes it.
  int lastBox = 0;
  for (const RewardItem& item : offer.Items) {
    if (item.Id.isEmpty()) continue;
    const std::optional<Kind> kind = KindOf(item.Id);
    if (!kind) continue;
    // The row is chosen before the tile itself is counted, so the tile that brings the count to
    // four still fits.
    Tile tile{.item = item, .kind = *kind, .inCurrencyRow = count < kCurrencyRowRoom};
    if (*kind == Kind::Box) {
      const int known = BoxIndex(item.Id);
      // A box of another name looks like the box before it.
      tile.boxIndex = known >= 0 ? known : lastBox;
      lastBox = tile.boxIndex;
    }
    const bool counts =
        counting == Counting::EveryTile || *kind == Kind::NoAds || *kind == Kind::SeasonPass;
    if (counts) ++count;
    tiles.push_back(tile);
  }
  return tiles;
}

void OfferContents::OnDestroy() {
  currencyTiles_->Clear();
  itemTiles_->Clear();
}

// The rows are emptied before the old tiles are destroyed, so that the view never holds a tile
// that is gone. Amounts of zero or less become empty texts.
void OfferContents::Fill(const MergedOffer& offer, Counting counting) {
  currencyTiles_->Clear();
  itemTiles_->Clear();
  for (GenericRewardItem* tile : std::exchange(tiles_, {})) tile->Destroy();
  const auto added = [](qint64 amount) {
    return amount > 0 ? Extensions::ToAddedKFormat(amount) : QString();
  };
  set_voiceAmount(added(offer.VoiceTicketsAmount));
  set_coinsAmount(added(offer.CoinsAmount));
  set_gemsAmount(added(offer.GemsAmount));
  set_removeAdsShown(offer.RemovesAds);
  for (const Tile& tile : Place(offer, counting)) AddTile(tile);
  FillPrices(offer);
}

void OfferContents::AddTile(const Tile& tile) {
  auto* item = Add<GenericRewardItem>();
  const int amount = tile.item.Amount;
  switch (tile.kind) {
    case Kind::Box:
      item->SetItemWithoutNames(
          {.Amount = amount, .RewardType = GenericRewardType::Box, .graphicIndex = tile.boxIndex},
          true);
      item->set_amount(QString::number(amount));
      break;
    case Kind::NoAds:
      item->set_icon(PictureOf({.RewardType = GenericRewardType::NoAds}));
      item->set_amount(Extensions::ToAbsoluteDays(amount));
      break;
    case Kind::SeasonPass:
      item->set_icon(PictureOf({.RewardType = GenericRewardType::SeasonPass}));
      item->set_amount(SeasonPassTitle());
      break;
    case Kind::Cosmetic: {
      // The reader takes a list of items, so the single item is wrapped in one.
      const std::vector<Reward> read = ReadOfferRewards({tile.item});
      // A cosmetic that this app does not know keeps the tile's own picture.
      if (!read.empty()) item->SetItemForPreview(read.front());
      item->set_amount(CosmeticDays(amount));
      break;
    }
  }
  // Reads back the text that the switch has just set, so it must follow it. "1000" is not long,
  // "Permanent" is.
  item->set_longAmount(item->amount().size() >= 5);
  tiles_.push_back(item);
  (tile.inCurrencyRow ? currencyTiles_ : itemTiles_)->Append(item);
}

QString OfferContents::PriceText(const QString& productId, int dollars) {
  if (const StoreProduct* product = LocalizedProduct(productId)) {
    return Purchaser::PriceOf(*product).text;
  }
  return "$" + BundleSale::CentsText(BundleSale::SellingCents(dollars));
}

void OfferContents::FillPrices(const MergedOffer& offer) {
  set_price(PriceText(offer.ProductId, offer.Price));
  set_oldPrice(PriceText(offer.OldProductId, offer.OldPrice));
  // PriceText returns a text even when there is no old price, so the view needs this flag to know
  // whether to show it.
  set_oldPriceShown(offer.OldPrice > 0 || LocalizedProduct(offer.OldProductId));
}

namespace OfferSale {

void Buy(const MergedOffer& offer, Purchaser::ConfirmedCallback onConfirmed) {
  Purchaser* purchaser = Purchaser::Instance();
  if (offer.SegmentId.isEmpty() || !purchaser) {
    return GenericPopUp::ShowMessage("Purchasing_Failed", "Purchase_Failed_Message");
  }
  const PurchasePayload payload{.product_id = offer.ProductId,
                                .offer_segment_id = offer.SegmentId,
                                .offer_id = offer.OfferId,
                                .category = PurchaseCategory::Offer};
  // The veil goes up before the purchase starts; raised afterwards, it could cover a result that
  // had already come back.
  GenericPopUp::ShowLoading(BundleSale::kVeilAlpha);
  purchaser->PurchaseProduct(purchaser->GetProductById(offer.ProductId), payload,
                             std::move(onConfirmed));
}

}  // namespace OfferSale
