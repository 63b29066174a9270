/*
 * Stages the store's coins page, the out-of-gold, no-ads and season pass panels, and a sheet of
 * collection items as gallery pictures. The menu pictures start in EnterMenu, which seeds the
 * player and catalogue, loads the menu and lists the products. Catalogue and player are shared
 * global state, so the order counts: catalogue edits go in before the menu loads, while player
 * stats change after EnterMenu, which replaces the whole profile, and before the panel opens.
 */
#include "account/player/pelmora_player.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "engine/stored_settings.h"
#include "framework/panels/level_parents.h"
#include "kits/store/desktop_store.h"
#include "store/no_ads/no_ads_bundle_purchace.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "store/packs/collection_items.h"
#include "store/season_pass/season_pass_purchase.h"
#include "store/tab/store_panel_new.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_store.h"

namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// Sami in the menu under the seeded catalogue, with the app store's products listed; `prepare`
// changes the catalogue first.
void EnterMenu(Pilot& pilot, const std::function<void(GameData&)>& prepare = {}) {
  // The reference is to the live catalogue, so what `prepare` changes in it is what the menu then
  // reads.
  GameData& catalogue = UseSeededMenu(7);
  // An empty std::function throws when called, hence the test for callers that pass none.
  if (prepare) prepare(catalogue);
  LoadMenu(pilot);
  ListProducts(pilot);
}

StorePanelNew* OpenCoinsPage(Pilot& pilot) {
  pilot.WaitAndTap("StoreTab");
  pilot.Advance(0.8);
  return LevelOneParent::Get<StorePanelNew>();
}

void OpenOutOfGold(Pilot& pilot, Item::CurrencyTypes currency) {
  EnterMenu(pilot);
  OutOfGoldPanel::Show(currency);
  // The desktop's adverts are not loaded this soon; the option is drawn as a player sees it.
  LevelThreeParent::Get<OutOfGoldPanel>()->set_watchAdVisible(true);
  LevelThreeParent::Get<OutOfGoldPanel>()->set_watchAdInteractable(true);
}

// A positive `ms` gives a time still to come, a negative one a time gone by.
JDateTime FromNow(qint64 ms) { return JDateTime(JDateTime::NowTimestamp().value + ms); }

}  // namespace

GALLERY(PacksCoinsPage) {
  EnterMenu(pilot);
  OpenCoinsPage(pilot);
}

GALLERY(PacksCoinsPageScrolled) {
  EnterMenu(pilot);
  OpenCoinsPage(pilot);
  // A negative y moves the drag upwards, which brings up what lies further down the page.
  pilot.Drag("MainScroll", {0, -520});
  pilot.Advance(1);
}

GALLERY(PacksCoinsPageLongTexts) {
  EnterMenu(pilot, [](GameData& catalogue) {
    // Index 2 needs at least three gem packs in the seed. Repeating the English caption of 13
    // characters five times gives 65.
    catalogue.GemPurchases[2].RibbonCaption = {QString("Most popular ").repeated(5),
                                               QString("الأكثر شعبية ").repeated(5)};
    catalogue.SeasonPasses[0].Titles = {QString("Nights of the Lamp ").repeated(3),
                                        QString("ليالي المصباح ").repeated(4)};
  });
  OpenCoinsPage(pilot);
}

GALLERY(PacksCoinsPageEmpty) {
  EnterMenu(pilot, [](GameData& catalogue) {
    // The loop goes over pointers so that the flags change in the catalogue's own lists; a braced
    // list of the lists themselves would hold copies.
    for (auto* packs : {&catalogue.InAppPurchases, &catalogue.GemPurchases}) {
      for (InAppPurchase& pack : *packs) pack.Active = false;
    }
    catalogue.NoAdsBundleData.Active = false;
    catalogue.SeasonPasses.clear();
  });
  OpenCoinsPage(pilot);
}

GALLERY(PacksStorePrices) {
  // Both settings come before EnterMenu, because the products are asked for in there.
  RemoteValues::LocalizedCurrency = true;
  StoredSettings::SetString(DesktopStore::kCurrencyKey, "SAR 3.75");
  EnterMenu(pilot);
  OpenCoinsPage(pilot);
}

GALLERY(PacksOutOfGoldCoins) { OpenOutOfGold(pilot, Item::CurrencyTypes::Coin); }

GALLERY(PacksOutOfGoldGems) { OpenOutOfGold(pilot, Item::CurrencyTypes::Gem); }

GALLERY(PacksOutOfGoldEmpty) {
  // The packs stay in the list but are inactive. OpenOutOfGold cannot be used here, as it takes no
  // catalogue edit.
  EnterMenu(pilot, [](GameData& catalogue) {
    for (InAppPurchase& pack : catalogue.GemPurchases) pack.Active = false;
  });
  OutOfGoldPanel::Show(Item::CurrencyTypes::Gem);
}

GALLERY(PacksNoAds) {
  EnterMenu(pilot);
  NoAdsBundlePurchace::Open();
}

GALLERY(PacksNoAdsOffer) {
  EnterMenu(pilot);
  // A third of 86,400,000 ms is 28,800,000 ms, so the offer ends eight hours from now. Set before
  // EnterMenu, it would be lost with the old profile.
  PelmoraPlayer::Stats().NoAdsBundleOfferEndDate = FromNow(kDayMs / 3);
  NoAdsBundlePurchace::Open();
}

GALLERY(PacksNoAdsOwned) {
  EnterMenu(pilot);
  // Whatever the field's name suggests, the time given here lies twelve days ahead.
  PelmoraPlayer::Stats().ActiveNoAdsPurchaseTime = FromNow(12 * kDayMs);
  NoAdsBundlePurchace::Open();
}

GALLERY(PacksSeasonPass) {
  EnterMenu(pilot);
  SeasonPassPurchase::Open();
}

GALLERY(PacksSeasonPassOwned) {
  EnterMenu(pilot);
  // The id is read from the current catalogue, so it matches a pass on offer there; that catalogue
  // is in place only once EnterMenu has run.
  PelmoraPlayer::Stats().PurchasedSeasonPasses = {Catalogue::Current->SeasonPasses[0].Id};
  SeasonPassPurchase::Open();
}

GALLERY(PacksSeasonPassLongTitle) {
  EnterMenu(pilot, [](GameData& catalogue) {
    catalogue.SeasonPasses[0].Titles = {QString("Nights of the Lamp ").repeated(3),
                                        QString("ليالي المصباح ").repeated(4)};
  });
  SeasonPassPurchase::Open();
}

GALLERY(PacksCollections) {
  UseSeededMenu(7);
  // Follows UseSeededMenu, which replaces the inventory. The collections and the first preview
  // below use this same id.
  PelmoraPlayer::Inventory().AddItem("Marble_Swirl_1", -1);
  QVariantList collections, previews;
  const std::vector<std::tuple<QStringList, QString>> named = {
      {{"Desert nights", "ليالي الصحراء"}, "store/category_themes"},
      {{QString("A collection with a very long name ").repeated(2), "مجموعة باسم طويل جدًا"},
       "store/category_marbles"}};
  for (const auto& [names, picture] : named) {
    // The variants carry a bare pointer, so the item must live as long as the sheet shows it and
    // cannot be a local object.
    auto* collection = new CollectionItem(World::Scene());
    collection->Init(names, picture, {"Marble_Swirl_1"});
    collections << QVariant::fromValue(collection);
  }
  // Apart from the first, these ids are not in the sample player's inventory.
  for (const char* id :
       {"Marble_Swirl_1", "Character_Genie_10", "Battleground_Desert_1", "Cardback_Palm_3",
        "Gift_Heart_6", "Frame_Royal_Leveled", "Bubble_Sand_3", "Nothing_Known_1"}) {
    auto* preview = new CollectionPreviewItem(World::Scene());
    preview->Init(id);
    previews << QVariant::fromValue(preview);
  }
  Gallery::ShowSheet(pilot, "PacksCollectionSheet",
                     {{"collections", collections}, {"previews", previews}});
}
