/*
 * Builds the store's row of bundle cards from the active bundles of the catalogue and keeps it
 * current after a purchase. `AddTo` finds or makes the shelf and `Fill` lays out its cards, which
 * are pooled and reused. `FillCard` writes one card, both on the first fill and on each refresh.
 */
#include "store/bundles/bundle_shelf.h"

#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/purchases/purchaser.h"
#include "framework/panels/level_parents.h"
#include "kits/store/store_kit.h"
#include "store/bundles/bundle_sale.h"
#include "store/store_page.h"

namespace {

constexpr int kCardTop = 262;
constexpr int kLineHeight = 40;

}  // namespace

BundleShelf::BundleShelf() : cards_(new ObjectList(this)) {
  Purchaser::BundleBought.Subscribe(this, [this] {
    // The refresh works on the shelf registered with `LevelOneParent`, so any other shelf that
    // hears the event leaves it alone.
    if (LevelOneParent::Get<BundleShelf>() == this) RefreshBundles();
  });
}

void BundleShelf::AddTo(StorePage& store) {
  BundleShelf* shelf = store.Find<BundleShelf>();
  if (!shelf) shelf = store.Add<BundleShelf>();
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  std::vector<BundleData> active;
  for (const BundleData& bundle : catalogue ? catalogue->Bundles : std::vector<BundleData>()) {
    if (bundle.IsActive) active.push_back(bundle);
  }
  // Filled even when no bundle is active, which clears the cards of an earlier fill; an empty
  // shelf is just not added as a part of the page.
  shelf->Fill(active);
  if (!active.empty()) store.AddPart(shelf);
}

void BundleShelf::RefreshBundles() {
  BundleShelf* shelf = LevelOneParent::Get<BundleShelf>();
  if (!shelf) return;
  for (int index = 0; index < shelf->cards_->count(); ++index) {
    BundlePackageElement* card = shelf->cards_->At<BundlePackageElement>(index);
    // `Data()` refers to the card's own data, so a copy is passed: otherwise `SetData` would be
    // reading from the object it is writing.
    FillCard(*card, BundleData(card->Data()));
  }
}

void BundleShelf::Fill(const std::vector<BundleData>& bundles) {
  cards_->Clear();
  int most = 0;
  for (size_t index = 0; index < bundles.size(); ++index) {
    // The index grows by one at a time, so the pool is short by at most one card here.
    if (index == cards_pool_.size()) cards_pool_.push_back(Add<BundlePackageElement>());
    cards_pool_[index]->SetActive(true);
    FillCard(*cards_pool_[index], bundles[index]);
    most = std::max(most, int(bundles[index].BundleContents.size()));
    cards_->Append(cards_pool_[index]);
  }
  // Cards beyond the new count stay in the pool, switched off, for a later and longer fill.
  for (size_t index = bundles.size(); index < cards_pool_.size(); ++index) {
    cards_pool_[index]->SetActive(false);
  }
  set_mostLines(most);
  // An empty bundle still gets room for one line: no lines give 262 + 40 = 302, three give 262 +
  // 120 = 382.
  set_cardHeight(kCardTop + kLineHeight * std::max(1, most));
}

void BundleShelf::FillCard(BundlePackageElement& card, const BundleData& bundle) {
  card.SetData(bundle);
  // Bundles not sold for money, and all bundles while localized prices are off, keep the price
  // that `SetData` left.
  if (!RemoteValues::LocalizedCurrency || bundle.CurrencyType != Item::CurrencyTypes::IAP) return;
  // The store's own price, when the store sells the product.
  for (const StoreProduct& product : Purchaser::ListedProducts()) {
    if (product.id == bundle.ProductId) card.SetPrice(BundleSale::LocalizedLessACent(product));
  }
}
