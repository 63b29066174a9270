/*
 * Fills a store section from the catalogue, as a grid of cosmetics or a column of coin packs, and
 * moves its group bar and bottom panel. A change of group goes through Toggle and
 * SwitchItemGroups, which empties both lists before filling one of them with rows from reusable
 * pools. A tapped tile goes through Open, which fills the preview and then slides the bottom panel
 * in. The tweens are kept in members, and paired ones share a duration so that they move together.
 */
#include "store/older/in_store_panel.h"

#include "account/player/pelmora_player.h"
#include "app/item_selection.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/menu_links.h"
#include "base/profile/local_player.h"
#include "base/profile/player_inventory.h"
#include "cloud/request_records.h"
#include "economy/purchases/purchaser.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/widgets/animation_curves.h"
#include "game/looks/unlockables.h"

namespace {

const VlDebugLogger DebugLogger(DebugLoggingLevel::ErrorsOnly, "[InStorePanel]:");

using Group = InStorePanel::StoreItemGroups;

constexpr double kMoveSeconds = 0.2;
constexpr double kTurned = 180;
const auto kAccelerate = PelmorAnimationCurves::ACCELERATE_EASE;
const auto kDecelerate = PelmorAnimationCurves::DECCELERATE_EASE;

// A cosmetic group: its catalogue list and its kind. Checked in this order.
struct Shelf {
  Group group;
  Stats::Type kind;
};
// Coins has no row here: its packs come from the catalogue's purchases and the app store's
// listing, and FillCoins handles them.
constexpr Shelf kShelves[] = {{Group::Avatars, Stats::Type::Character},
                              {Group::Boards, Stats::Type::Battleground},
                              {Group::Cards, Stats::Type::Cardback},
                              {Group::Gifts, Stats::Type::Gift},
                              {Group::Marbles, Stats::Type::Marble}};

// Gifts are not equipped, so they never carry the selected mark.
bool Wearable(Stats::Type kind) { return kind != Stats::Type::Gift; }

}  // namespace

InStorePanel::InStorePanel()
    : gridList_(new ObjectList(this)),
      verticalList_(new ObjectList(this)),
      rentableItemImage_(new StoreGridItem(this)) {}

void InStorePanel::OnEnable() {
  LevelTwoPanel::OnEnable();
  set_bottomActive(false);
  ExpandItemGroups(true);
  // ShowHideRentPanel does nothing when the panel is already in the state asked for. Marking it
  // active first lets the closing below run, which puts the offset and the page's edge back.
  set_bottomActive(true);
  ShowHideRentPanel(false);
}

void InStorePanel::Show(StoreItemGroups shown) {
  Toggle(int(shown));
  MenuLinks::SetCoinsTappable(false);
  LevelTwoPanel::Show(Bind([] { MenuLinks::SetCoinsTappable(true); }));
  // Toggle starts this only while the panel is active, so a panel that was closed until now needs
  // it started here.
  fit_ = Start(FitPage());
}

void InStorePanel::Toggle(int shown) {
  // Numbers outside the groups go to the nearest end: -1 becomes Coins (0) and 9 becomes Marbles
  // (5).
  set_group(std::clamp(shown, int(Group::Coins), int(Group::Marbles)));
  SwitchItemGroups(true);
}

void InStorePanel::SwitchItemGroups(bool on) {
  if (!on) return;
  // Emptied before the catalogue is checked, so a failed page shows no rows of the previous group.
  // Retry comes back through this method.
  DestroyPreviousItems();
  set_failed(!Catalogue::Current);
  if (failed()) return;
  for (const Shelf& shelf : kShelves) {
    if (group() != int(shelf.group)) continue;
    set_gridShown(true);
    FillCosmetics(shelf.kind, Catalogue::Current->Items.OfKind(shelf.kind));
    set_reveal(reveal() + 1);
  }
  if (group() == int(Group::Coins)) FillCoins();
  if (activeInHierarchy()) fit_ = Start(FitPage());
}

// Tiles and packs are kept for the next page, so that no view ever holds one that is gone.
void InStorePanel::DestroyPreviousItems() {
  // The lists must be emptied whenever the counters restart, or Next would hand out rows that a
  // list still shows.
  gridList_->Clear();
  verticalList_->Clear();
  tilesUsed_ = 0;
  packsUsed_ = 0;
}

// Hands out the next unused row and makes a new one only when the pool is used up: after a page of
// 12 tiles, a page of 15 reuses 12 and makes 3. A reused row still has its old values, so the
// caller must set them all again.
template <class Row>
Row* InStorePanel::Next(std::vector<Row*>& pool, size_t& used) {
  if (used == pool.size()) pool.push_back(new Row(this));
  return pool[used++];
}

void InStorePanel::FillCosmetics(Stats::Type kind, const std::vector<Item>& items) {
  const Unlockables& all = Unlockables::Shipped();
  for (const Item& item : items) {
    const Stats* stats = all.FindStatsObjectWithId(item.Id, kind);
    // The looser lookup answers a miss with the kind's default, which is not this item.
    if (!stats || stats->Id != item.Id || !item.IsActive()) continue;
    // Taken after the checks above, so that a skipped item uses up no tile.
    auto* tile = Next(tilePool_, tilesUsed_);
    tile->SetItemStats(stats, item);
    tile->set_isSelected(Wearable(kind) && ItemSelection::Current().Equipped(kind) == stats->Id);
    gridList_->Append(tile);
  }
}

void InStorePanel::FillCoins() {
  ShowHideRentPanel(false);
  set_gridShown(false);
  // A copy, because the shared catalogue must keep its own order. The stable sort leaves packs
  // with equal Order as the catalogue lists them.
  std::vector<InAppPurchase> packs = Catalogue::Current->InAppPurchases;
  std::ranges::stable_sort(packs, {}, &InAppPurchase::Order);
  const auto& products = Purchaser::ListedProducts();
  for (const InAppPurchase& pack : packs) {
    const auto product = std::ranges::find(products, pack.ProductId, &StoreProduct::id);
    if (product == products.end() || !pack.Active) continue;
    auto* row = Next(packPool_, packsUsed_);
    // A pooled row may still be connected from an earlier fill. Without this, one press would call
    // BuyPack once for each time the row had been used.
    row->disconnect(this);
    row->set_productId(pack.ProductId);
    row->set_amount(Extensions::ToKFormat(pack.DiscountedAmount()));
    row->set_graphic(pack.GraphicID);
    // What the payment will charge, in the store's currency when that is switched on.
    row->set_price(Purchaser::PriceOf(*product).text);
    connect(row, &InStoreCoinPack::bought, this, [this](const QString& id) { BuyPack(id); });
    verticalList_->Append(row);
  }
}

void InStorePanel::BuyPack(const QString& productId) {
  DebugLogger.Log("SwitchItemGroups: (IAP) Trying to buy " + productId);
  const PurchasePayload payload{.product_id = productId, .category = PurchaseCategory::Product};
  GenericPopUp::ShowLoading(0.85);
  // The purchase lifts the veil itself, however it ends.
  Purchaser::Instance()->PurchaseProduct(Purchaser::Instance()->GetProductById(productId), payload);
}

// The side of the midpoint, 167.5, on which the bar stands decides whether it moves. A bar at 200
// counts as expanded, so asking to expand it again starts no tween and just sets the flag.
void InStorePanel::ExpandItemGroups(bool expand) {
  if (expand && barHeight() < (kCollapsed + kExpanded) / 2) {
    set_barHeight(kCollapsed);
    bar_ = Tween::To(barHeight_property(), kExpanded, kMoveSeconds).Easing(kAccelerate);
    set_expandIconRotation(0);
    icon_ = Tween::To(expandIconRotation_property(), kTurned, kMoveSeconds).Easing(kAccelerate);
  } else if (!expand && barHeight() > (kCollapsed + kExpanded) / 2) {
    bar_ = Closing(kExpanded, kCollapsed, [this](double at) { set_barHeight(at); });
    icon_ = Closing(kTurned, 0, [this](double at) { set_expandIconRotation(at); });
  }
  expanded = !expand;
}

// The closing curves fall, playing the opening backwards: from `to` back to `from`.
Tween InStorePanel::Closing(double from, double to, std::function<void(double)> apply) {
  // The ends are swapped to suit the falling curve. For the bar, `from` is 285 and `to` is 50: the
  // tween gets 50 as its start and 285 as its end, and a curve falling from 1 to 0 takes the bar
  // from 285 down to 50.
  return Tween::Value(this, to, from, kMoveSeconds, std::move(apply)).Easing(kDecelerate);
}

void InStorePanel::ShowHideRentPanel(bool show) {
  if (show == bottomActive()) return;
  if (show) {
    // Active before the slide in, and inactive only once the slide out completes, so the panel is
    // there during both moves.
    set_bottomActive(true);
    set_bottomY(kBottomAway);
    bottom_ = Tween::To(bottomY_property(), 0, kMoveSeconds).Easing(kAccelerate);
    set_scrollBottom(0);
    bottomEdge_ =
        Tween::To(scrollBottom_property(), kBottomShown, kMoveSeconds).Easing(kAccelerate);
    return;
  }
  bottom_ = Closing(0, kBottomAway, [this](double at) { set_bottomY(at); }).OnComplete([this] {
    set_bottomActive(false);
  });
  bottomEdge_ = Closing(kBottomShown, 0, [this](double at) { set_scrollBottom(at); });
}

void InStorePanel::Open(StoreGridItem* tile) {
  if (!tile || !tile->ItemStats()) return;
  const auto kind = Stats::KindOf(tile->itemId());
  if (!kind) return;
  ShowPreviewItem(tile->ItemStats(), tile->CatalogueItem(), *kind);
  ShowHideRentPanel(true);
}

void InStorePanel::RefreshGridItems() {
  for (int index = 0; index < gridList_->count(); ++index) {
    // Goes through the tiles in the list, not the pool, whose spare tiles may have no item. The
    // kind is found from the id, and a tile without a known kind is left unselected.
    auto* tile = gridList_->At<StoreGridItem>(index);
    tile->SetItemStats(tile->ItemStats(), tile->CatalogueItem());
    const auto kind = Stats::KindOf(tile->itemId());
    tile->set_isSelected(kind && Wearable(*kind) &&
                         ItemSelection::Current().Equipped(*kind) == tile->itemId());
  }
}

Routine InStorePanel::FitPage() {
  co_await Seconds(0.2);
  // The page's column sizes itself to its content.
  co_await Seconds(0.1);
  set_toTop(toTop() + 1);
}
