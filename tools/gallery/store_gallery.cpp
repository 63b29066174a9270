/*
 * Registers pictures of the store: its categories, item previews, and the states in which products
 * or player data are late or absent. Category scenes open a seeded store, and previews then search
 * its tiles for one item and open it. A preview may first change the player's data, which calls
 * for a refresh of the grid before the search. The late, loading and failed scenes disturb the
 * order in which that data normally arrives.
 */
#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/profile/local_player.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_store.h"

namespace {

StorePanelNew* OpenStore(Pilot& pilot, const QString& category = "coins") {
  return OpenSeededStore(pilot, category);
}

// `prepare` runs once the catalogue is there.
void Preview(Pilot& pilot, const QString& category, const QString& id,
             const std::function<void()>& prepare = {}) {
  StorePanelNew* store = OpenStore(pilot, category);
  if (prepare) {
    prepare();
    // The grid was filled before prepare ran, so it is filled again to take in what the player now
    // owns or wears.
    store->RefreshGridItems();
  }
  // The tile is found by its item id, not by its position, so a new order of the shelves does not
  // matter. If no tile has the id, nothing opens and the picture shows the bare category.
  for (int index = 0; index < store->rows()->count(); ++index) {
    for (const QVariant& cell : store->rows()->At<StoreRow>(index)->tiles()) {
      if (auto* tile = cell.value<StoreGridItem*>(); tile->itemId() == id) store->Open(tile);
    }
  }
  pilot.Advance(0.5);
}

}  // namespace

// Each category, and a preview of a kind of its own.
static const bool kGalleryHasStore = [] {
  // Scene name, category and previewed item. An empty id means that the category gets no preview.
  const std::vector<std::tuple<QString, QString, QString>> kCategories = {
      {"Coins", "coins", ""},
      {"LootBoxes", "boxes", ""},
      {"Avatars", "characters", "Character_Genie_10"},
      {"Boards", "themes", "Battleground_Desert_1"},
      {"Cards", "cardbacks", "Cardback_Palm_3"},
      {"Marbles", "marbles", "Marble_Galaxy_7"},
      {"Gifts", "gifts", "Gift_Heart_6"},
      {"ChatColors", "bubbles", "Bubble_Sand_3"},
      {"Frames", "frames", "Frame_Royal_Leveled"},
  };
  for (const auto& [name, category, id] : kCategories) {
    // Nine categories and seven previews make 16 scenes. The strings are copied into the scenes
    // because the table is gone once this initialiser returns.
    Gallery::Add("Store" + name, [category](Pilot& pilot) { OpenStore(pilot, category); });
    if (id.isEmpty()) continue;
    Gallery::Add("StorePreview" + name,
                 [category, id](Pilot& pilot) { Preview(pilot, category, id); });
  }
  return true;
}();

GALLERY(StorePreviewNameColor) { Preview(pilot, "bubbles", "FontColor_Gold_1"); }

GALLERY(StorePreviewOwned) {
  Preview(pilot, "marbles", "Marble_Swirl_1",
          [] { PelmoraPlayer::Inventory().AddItem("Marble_Swirl_1", 3); });
}

GALLERY(StorePreviewWorn) { Preview(pilot, "characters", "Character_Male_0"); }

GALLERY(StorePreviewWithPass) {
  Preview(pilot, "cardbacks", "Cardback_Palm_3", [] {
    const SeasonPassData* season = Catalogue::Current->ActiveSeasonPass();
    // Without an active season there is nothing to buy, and the preview opens as it would for a
    // player without a pass.
    if (season) PelmoraPlayer::Stats().PurchasedSeasonPasses = {season->Id};
  });
}

GALLERY(StorePreviewExchangeOnly) { Preview(pilot, "characters", "Character_Robot_9"); }

GALLERY(StorePreviewLongName) {
  // Twelve characters five times over: a name of 60 characters, to try the room that the preview
  // leaves for it.
  Preview(pilot, "bubbles", "Bubble_Teal_1",
          [] { PelmoraPlayer::MiniProfile().DisplayName = QString("Abdulrahman ").repeated(5); });
}

GALLERY(StoreLandscape) {
  pilot.app().stage().resize(1020, 470);
  OpenStore(pilot);
}

// The app store lists its products only once the page is open: the packs come in then.
GALLERY(StoreCoinsListedLate) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  pilot.Tap("StoreTab");
  pilot.Advance(1);
  // Comes a second after the tap on the tab, so the page is already standing without its packs.
  ListProducts(pilot);
  pilot.Advance(1);
}

GALLERY(StoreLoading) {
  UseSampleMenu(7);
  LoadMenu(pilot);
  // The player's things have yet to come.
  LocalPlayer::Install(nullptr);
  pilot.WaitAndTap("StoreTab");
}

GALLERY(StoreFailed) {
  OpenStore(pilot);
  // Taken away only after the store has opened, since opening needs the catalogue. The retry then
  // runs without one.
  Catalogue::Current = nullptr;
  LevelOneParent::Get<StorePanelNew>()->Retry();
}
