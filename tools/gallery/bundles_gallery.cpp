/*
 * Shows the store's bundles as cards, in the buy popup and as a grid of revealed rewards. Entries
 * for cards and popups start from a seeded store, whose catalogue can be edited through a callback
 * as it opens. The card entries also fill a static cache of reset times, while the grid needs no
 * store and builds its tiles directly.
 */
#include "base/catalogue/catalogue.h"
#include "economy/reveal/generic_reward_item.h"
#include "framework/panels/level_parents.h"
#include "store/bundles/bundle_shelf.h"
#include "store/offers/generic_buy_popup.h"
#include "store/offers/grid_reveal.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_store.h"

namespace {

constexpr qint64 kHourMs = 3'600'000;

// The lookup is dereferenced, so the id must be in the current catalogue. Call it only after the
// seeded store has been opened.
const BundleData& SeededBundle(const QString& id) {
  return *Catalogue::Current->FindBundleWithId(id);
}

GenericBuyPopup* BuyPopup(Pilot& pilot) {
  OpenSeededStore(pilot, "boxes");
  pilot.WaitAndTap("HomeTab");
  pilot.Advance(0.5);
  return LevelThreeParent::Get<GenericBuyPopup>();
}

// The bundles on the loot-box page, with those bought in this period locked until their reset.
void LootPage(Pilot& pilot, const std::map<QString, qint64>& lockedFor) {
  // The cache is static and outlives an entry, so locks left by an earlier one would show up here
  // if it were not emptied.
  BundleData::BundleAvailabiltyCache.clear();
  for (const auto& [id, left] : lockedFor) {
    // The value is the time left in milliseconds, counted from now: 90 * 60'000 gives a reset
    // 5,400,000 ms, or an hour and a half, ahead.
    BundleData::BundleAvailabiltyCache[id] = JDateTime(JDateTime::NowTimestamp().value + left);
  }
  StorePanelNew* store = OpenSeededStore(pilot, "boxes");
  store->SwitchItemGroups();
  pilot.Advance(0.5);
  // The bundles come after the boxes.
  pilot.Wheel(pilot.Box("MainScroll").center(), -40);
  pilot.Advance(0.8);
}

}  // namespace

GALLERY(BundlesCards) { LootPage(pilot, {}); }

GALLERY(BundlesCardsLocked) {
  // 2,405,000 ms in all, so the time left stays above 40 minutes for the first five seconds after
  // the cache is filled.
  LootPage(pilot, {{"daily_purse", 40 * 60'000 + 5'000},
                   {"weekly_chest", 90 * 60'000},
                   {"monthly_treasure", 9 * 24 * kHourMs}});
}

GALLERY(BundlesBuyPopupFirstTimeOffer) {
  BuyPopup(pilot)->ShowFirstTimeOffer(/*fromQueue=*/false);
  pilot.Advance(0.6);
}

// Registers one entry per id while static objects are initialized, giving names such as
// BundlesBuyPopup_daily_purse. The constant exists only to make the loop run.
static const bool kGalleryHasBundlePopups = [] {
  for (const char* id : {"daily_purse", "weekly_chest", "monthly_treasure"}) {
    // The id is captured by value because the loop variable is gone when the entry runs; the
    // literal that it points to lasts as long as the program.
    Gallery::Add(QString("BundlesBuyPopup_") + id, [id](Pilot& pilot) {
      GenericBuyPopup* popup = BuyPopup(pilot);
      popup->ShowBundle(SeededBundle(id), /*fromQueue=*/false);
      pilot.Advance(0.6);
    });
  }
  return true;
}();

// A catalogue's longest names, and a bundle of six lines.
GALLERY(BundlesLongNames) {
  OpenSeededStore(pilot, "boxes", [](GameData& catalogue) {
    for (MysteryBoxData& box : catalogue.MysteryBoxes) {
      box.Titles = {"The Grand Royal Treasure Chest Of The Seven Golden Palaces X",
                    "صندوق الكنز الملكي الكبير من القصور الذهبية السبعة في المدينة"};
    }
    // This must be the bundle that is looked up as weekly_chest below, or the popup would show
    // other contents.
    BundleData& weekly = catalogue.Bundles[1];
    weekly.BundleContents = {{"Rare_Box", 12},      {"Coins", 1'250'000}, {"Gems", 99'999},
                             {"Voice", 40},         {"RemoveAds", -1},    {"Frame_Pearl_3", 30},
                             {"Marble_Swirl_1", -1}};
  });
  pilot.WaitAndTap("HomeTab");
  pilot.Advance(0.5);
  LevelThreeParent::Get<GenericBuyPopup>()->ShowBundle(SeededBundle("weekly_chest"), false);
  pilot.Advance(0.6);
}

// A grid that fits four columns in its width, once its last wave has come in.
GALLERY(BundlesGridReveal) {
  auto* reveal = World::Scene()->Add<GridReveal>();
  reveal->scaled = false;
  QVariantList tiles;
  for (const RewardItem& item : std::vector<RewardItem>{{"Coins", 12500},
                                                        {"Gems", 50},
                                                        {"Rare_Box", 2},
                                                        {"Voice", 3},
                                                        {"Marble_Swirl_1", -1},
                                                        {"Cardback_Falcon_4", 7},
                                                        {"Gems", 900}}) {
    auto* tile = World::Scene()->Add<GenericRewardItem>();
    // ReadRewardItems takes a list, so each reward goes in as a list of one and its single result
    // is taken out.
    tile->SetItemWithoutNames(ReadRewardItems({item}).front(), true);
    tiles << QVariant::fromValue(tile);
  }
  Gallery::ShowSheet(pilot, "GridRevealSheet",
                     {{"reveal", QVariant::fromValue(reveal)}, {"tiles", tiles}});
  pilot.Until(
      [reveal, count = int(tiles.size())] {
        // All seven cells must exist and have reached full opacity and size. A missing cell counts
        // as not ready yet, and a scale that overshoots 1 passes.
        for (int index = 0; index < count; ++index) {
          const RevealCell* cell = reveal->cellAt(index);
          if (!cell || cell->alpha() < 1 || cell->scale() < 1) return false;
        }
        return true;
      },
      "the last wave");
}
