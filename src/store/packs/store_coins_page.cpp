/*
 * Builds the store's page of packs and keeps its banners up to date. Fill makes or reuses tiles
 * from the catalogue, then lays out the banners, the gems and the coins as rows, and deletes the
 * tiles no longer offered at the very end. Rows are pooled: the two counters tell how many of them
 * the current page has taken. The page and its banners are children of the store screen, and a tap
 * on a tile ends in Buy, which covers the screen until the purchase answers.
 */
#include "store/packs/store_coins_page.h"

#include "account/player/pelmora_player.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "store/no_ads/no_ads_bundle_purchace.h"
#include "store/pack_prices.h"
#include "store/season_pass/season_pass_purchase.h"
#include "store/store_page.h"

namespace {

constexpr int kColumns = 3;
constexpr double kVeilAlpha = 0.85;
constexpr double kCoinsBelow = 0.35;

// Takes the packs by value, so the sort leaves the catalogue's own list alone. Packs with the same
// Order keep their sequence.
std::vector<InAppPurchase> InOrder(std::vector<InAppPurchase> packs) {
  std::ranges::stable_sort(packs, {}, &InAppPurchase::Order);
  return packs;
}

}  // namespace

void StoreBanners::Refresh() {
  // Does nothing while there is no store screen. Where there is one, its page is made if it did
  // not exist yet.
  if (auto* store = LevelOneParent::Get<StorePage>())
    StoreCoinsPage::Of(*store).Banners()->Update();
}

void StoreBanners::Update() {
  const ProfileStats& stats = PelmoraPlayer::Stats();
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  const SeasonPassData* season = catalogue ? catalogue->ActiveSeasonPass() : nullptr;
  // An owned bundle keeps its tile, with the caption "Activated", even when the catalogue no
  // longer offers it or is not there at all.
  set_noAdsVisible(stats.HasNoAdsBundle() || (catalogue && catalogue->NoAdsBundleData.Active));
  // Unlike the no-ads tile, this one goes once the pass is owned.
  set_seasonPassVisible(!stats.HasSeasonPass() && season);
  // The season points into the catalogue, which the local shared pointer above keeps alive.
  // Without an active season the old title stays, on a tile that is hidden.
  if (season) {
    const QString english = season->Titles.empty() ? QString() : season->Titles[0];
    set_seasonTitle({english, season->Titles.size() > 1 ? season->Titles[1] : english});
  }
  UpdateNoAdsPundleActivateText();
}

void StoreBanners::UpdateNoAdsPundleActivateText() {
  set_noAdsCaption(PelmoraPlayer::Stats().HasNoAdsBundle()
                       ? QStringList{"Activated", FixRtlLetters("تم التفعيل")}
                       : QStringList{"Activate", FixRtlLetters("تفعيل")});
}

void StoreBanners::OpenNoAds() { NoAdsBundlePurchace::Open(); }

void StoreBanners::OpenSeasonPass() { SeasonPassPurchase::Open(); }

StoreCoinsPage& StoreCoinsPage::Of(StorePage& store) {
  // The constructor makes the page a direct child of the store, which is how later calls find it
  // and why the store deletes it.
  if (auto* page = store.findChild<StoreCoinsPage*>(QString(), Qt::FindDirectChildrenOnly))
    return *page;
  return *new StoreCoinsPage(store);
}

StoreCoinsPage::StoreCoinsPage(StorePage& store)
    : QObject(&store), store_(store), banners_(new StoreBanners(this)) {
  // The store's view draws a part by this name.
  banners_->setObjectName("StoreBanners");
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(this, [this] { banners_->Update(); });
  // Hidden directly and not through Update, so the tile goes even if the player's stats do not
  // show the pass yet.
  SeasonPassPurchase::Bought.Subscribe(this, [this] { banners_->set_seasonPassVisible(false); });
}

// Reuse goes by place and id together. With tiles A, B, C and only A and C still offered, A is
// kept, C gets a new tile because B stood in second place, and the old B and C leave.
template <class Tile>
void StoreCoinsPage::MakeTiles(const std::vector<InAppPurchase>& packs, std::vector<Tile*>& into,
                               const std::function<Tile*()>& make) {
  // The tile of a pack that is offered again in its place is filled again, so that its delegate
  // stays; the others leave once the rows have let go of them.
  std::vector<Tile*> before = std::exchange(into, {});
  for (const InAppPurchase& pack : InOrder(packs)) {
    const StoreProduct* product = PackPrices::OfferedProduct(pack.ProductId);
    if (!product || !pack.Active) continue;
    const size_t place = into.size();
    const bool same = place < before.size() && before[place]->productId() == pack.ProductId;
    // The exchange empties the slot of a reused tile, so the last loop collects just those that
    // were not taken.
    Tile* tile = same ? std::exchange(before[place], nullptr) : make();
    if constexpr (std::is_same_v<Tile, VoiceTicketPackageElement>) {
      tile->SetVoiceTicketPurchaseStats(pack);
    } else {
      tile->SetInAppPurchaseStats(pack);
    }
    // Comes after the setter, which has put the catalogue price back on a reused tile. A remote
    // switch that was turned off thus takes effect at the next Fill.
    if (RemoteValues::LocalizedCurrency) {
      tile->set_price(PackPrices::StoreText(*product));
      tile->set_ribbonPrice(tile->price());
    }
    // Set anew on a reused tile too, with its own copy of the pack: the sorted list that `pack`
    // refers to is gone after the loop.
    tile->ButtonCallback = {tile, [this, pack] { Buy(pack); }};
    into.push_back(tile);
  }
  for (Tile* tile : before) {
    if (tile) leaving_.push_back(tile);
  }
}

void StoreCoinsPage::Fill() {
  // Starts both pools over, so that rows from the previous page are handed out again. Without a
  // catalogue, nothing is added and the tiles stay as they were.
  rowsUsed_ = packRowsUsed_ = 0;
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  if (!catalogue) return;
  MakeTiles<VoiceTicketPackageElement>(catalogue->VoiceTicketPurchases, voices_,
                                       [this] { return new VoiceTicketPackageElement(this); });
  MakeTiles<CoinsPackageElement>(catalogue->InAppPurchases, coins_, [this] {
    return new CoinsPackageElement(this, PurchasePlace::Store, "coins");
  });
  MakeTiles<CoinsPackageElement>(catalogue->GemPurchases, gems_, [this] {
    return new CoinsPackageElement(this, PurchasePlace::Store, "gems");
  });

  store_.set_emptyText({"No pack can be bought right now. Please try again later.",
                        "لا يمكن شراء أي باقة الآن. حاول مرة أخرى لاحقًا."});
  // Decides the two visible flags that the next line reads.
  banners_->Update();
  if (banners_->noAdsVisible() || banners_->seasonPassVisible()) store_.AddPart(banners_);
  AddPackRows({"Gems", "الجواهر"}, gems_, "icons/gem");
  AddPackRows({"Coins", "الذهب"}, coins_, "icons/coin");
  // A shorter page leaves rows over from a longer one. They are emptied, since they may still hold
  // tiles that are deleted below.
  for (size_t unused = packRowsUsed_; unused < packRows_.size(); ++unused) {
    packRows_[unused]->set_tiles({});
  }
  // After the views that showed them, which go later too: a view that outlived its tile would
  // read a tile that is gone.
  for (QObject* tile : std::exchange(leaving_, {})) tile->deleteLater();
}

void StoreCoinsPage::AddPackRows(const QStringList& heading,
                                 const std::vector<CoinsPackageElement*>& tiles,
                                 const QString& icon) {
  // A currency without an offered pack gets no heading either.
  if (tiles.empty()) return;
  StoreRow* title = NextRow();
  title->set_heading(heading);
  store_.rows()->Append(title);
  // Seven tiles make rows of three, three and one; the inner bound stops at the last tile.
  for (size_t first = 0; first < tiles.size(); first += kColumns) {
    // The pool grows when the rows made so far are used up, and does not shrink.
    if (packRowsUsed_ == packRows_.size()) {
      packRows_.push_back(new StorePackRow(this));
      packRows_.back()->setObjectName("StorePackRow");
    }
    StorePackRow* packs = packRows_[packRowsUsed_++];
    QVariantList cells;
    for (size_t i = first; i < std::min(tiles.size(), first + kColumns); ++i) {
      cells << QVariant::fromValue(tiles[i]);
    }
    packs->set_tiles(cells);
    packs->set_icon(icon);
    store_.AddPart(packs);
  }
}

StoreRow* StoreCoinsPage::NextRow() {
  if (rowsUsed_ == rows_.size()) rows_.push_back(new StoreRow(this));
  StoreRow* row = rows_[rowsUsed_++];
  // A pooled row may still carry content from the last page, so it is cleared before it is handed
  // out. The heading is left to the caller.
  row->set_tiles({});
  row->set_part(nullptr);
  return row;
}

void StoreCoinsPage::Scrolled(double normalizedPosition) {
  // At 0.2 the title names the coins; at exactly 0.35 it still names the gems.
  store_.set_title(normalizedPosition < kCoinsBelow ? QStringList{"Coins", "الذهب"}
                                                    : QStringList{"Gems", "جواهر"});
}

void StoreCoinsPage::Buy(const InAppPurchase& pack) {
  static const VlDebugLogger logger;
  logger.Log("SwitchItemGroups: (IAP) Trying to buy " + pack.ProductId);
  Purchaser* purchaser = Purchaser::Instance();
  // Must come before the veil is raised: without a purchaser no response would arrive to take it
  // down.
  if (!purchaser) return;
  PurchasePayload payload;
  payload.product_id = pack.ProductId;
  payload.category = PurchaseCategory::Product;
  GenericPopUp::ShowLoading(kVeilAlpha);
  purchaser->PurchaseProduct(
      purchaser->GetProductById(pack.ProductId), payload,
      {this, [](const IAPurchaseResponse&) { GenericPopUp::HideLoading(); }});
}
