/*
 * Draws the older store: its tabs, each group of items, the preview of a tile, a failed load and a
 * sheet of test elements. Most entries go through OpenGroup, which seeds the catalogue, loads the
 * menu, fills the purchaser's shared product list and only then shows the section. The groups' own
 * entries are registered from a table at start-up, the others by the GALLERY macro.
 */
#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "economy/purchases/purchaser.h"
#include "engine/text.h"
#include "framework/panels/level_parents.h"
#include "kits/store/store_kit.h"
#include "store/older/in_store_panel.h"
#include "store/older/store_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

using Group = InStorePanel::StoreItemGroups;

InStorePanel* OpenGroup(Pilot& pilot, Group group) {
  const GameData& catalogue = UseSeededMenu(7);
  LoadMenu(pilot);
  // The packs that the phone's store offers, at their catalogue prices.
  auto& products = Purchaser::ListedProducts();
  // The list is shared and outlives the entry, so it is emptied first; otherwise a second run
  // would list each pack twice.
  products.clear();
  for (const InAppPurchase& pack : catalogue.InAppPurchases) {
    // One cent comes off the catalogue price: a price of 5 gives 500 - 1 = 499 cents, and dividing
    // by 100.0 rather than 100 keeps the fraction for "$4.99".
    const qint64 cents = qint64(pack.Price * 100) - 1;
    products.push_back({.id = pack.ProductId,
                        .priceCents = cents,
                        .isoCurrencyCode = "USD",
                        .localizedPriceString = Format("${0:0.00}", cents / 100.0)});
  }
  auto* section = LevelTwoParent::Get<InStorePanel>();
  section->Show(group);
  pilot.Advance(1);
  return section;
}

// The tile is found by its item's id, so `id` must belong to an item shown in `group`.
void Preview(Pilot& pilot, Group group, const QString& id) {
  OpenGroup(pilot, group);
  pilot.WaitAndTap("StoreTile_" + id);
  pilot.Advance(0.6);
}

}  // namespace

GALLERY(OlderStoreTabs) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  LevelTwoParent::Get<StorePanel>()->Show();
  pilot.Advance(1);
}

// The lambda runs during static initialisation and adds names such as "OlderStoreCoins"; the bool
// exists only to have something to initialise. Each entry captures its group by value, as the
// table is gone by the time it runs.
static const bool kGalleryHasOlderStoreGroups = [] {
  const std::vector<std::pair<QString, Group>> kGroups = {
      {"Coins", Group::Coins}, {"Avatars", Group::Avatars}, {"Boards", Group::Boards},
      {"Cards", Group::Cards}, {"Gifts", Group::Gifts},     {"Marbles", Group::Marbles}};
  for (const auto& [name, group] : kGroups) {
    Gallery::Add("OlderStore" + name, [group](Pilot& pilot) { OpenGroup(pilot, group); });
  }
  return true;
}();

GALLERY(OlderStoreCollapsed) {
  OpenGroup(pilot, Group::Marbles);
  pilot.WaitAndTap("ExpandButton");
  pilot.Advance(0.5);
}

GALLERY(OlderStoreRent) { Preview(pilot, Group::Boards, "Battleground_Desert_1"); }

GALLERY(OlderStoreRented) {
  UseSeededMenu(7);
  // The marble must be in the inventory before the section is shown. OpenGroup leaves no gap for
  // that between seeding and showing, so its steps are repeated here.
  PelmoraPlayer::Inventory().AddItem("Marble_Swirl_1", 3);
  LoadMenu(pilot);
  LevelTwoParent::Get<InStorePanel>()->Show(Group::Marbles);
  pilot.Advance(1);
  pilot.WaitAndTap("StoreTile_Marble_Swirl_1");
  pilot.Advance(0.6);
}

GALLERY(OlderStoreFailed) {
  InStorePanel* section = OpenGroup(pilot, Group::Cards);
  // Cleared only after OpenGroup, which reads the catalogue itself; Retry then finds none.
  Catalogue::Current = nullptr;
  section->Retry();
}

GALLERY(IAPTestElements) {
  GameData& catalogue = UseSeededMenu(7);
  QVariantList elements;
  for (const InAppPurchase& pack : catalogue.InAppPurchases) {
    // The list holds bare pointers, so the elements are created on the heap under the scene and
    // outlive this function.
    auto* element = new IAPTestElement(World::Scene());
    element->Set(pack.ProductId, Format("${0:0.00}", pack.Price - 0.01), {});
    elements << QVariant::fromValue(element);
  }
  Gallery::ShowSheet(pilot, "IAPTestSheet", {{"elements", elements}});
}
