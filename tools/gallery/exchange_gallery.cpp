/*
 * Registers pictures of the exchange panel and of the items preview that opens from it. Most
 * entries go through OpenExchange, which sets up the seeded catalogue and the player's shards,
 * lets the entry change them, and then loads the menu and taps the tab. What an entry does
 * afterwards acts on the open panel. Each entry runs in its own process, so its changes to the
 * shared player and catalogue are not undone.
 */
#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/profile/local_player.h"
#include "economy/preview/items_preview.h"
#include "framework/panels/level_parents.h"
#include "store/exchange/exchange_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

// Sami at the exchange, with some shards of each kind, under the seeded catalogue.
ExchangePanel* OpenExchange(Pilot& pilot, const std::function<void(GameData&)>& prepare = {}) {
  GameData& catalogue = UseSeededMenu(7);
  PelmoraPlayer::Stats().Shards = {.Battlegrounds = 40,
                                   .Cardbacks = 50,
                                   .Characters = 120,
                                   .Gifts = 3,
                                   .Marbles = 12,
                                   .Frames = 0};
  // Runs before the menu loads, so the panel opens on the changed data; without a hook the
  // function is empty and is skipped.
  if (prepare) prepare(catalogue);
  LoadMenu(pilot);
  pilot.WaitAndTap("ExchangeTab");
  pilot.Advance(1.5);
  return LevelOneParent::Get<ExchangePanel>();
}

void Preview(Pilot& pilot, const QString& id) {
  OpenExchange(pilot);
  LevelThreeParent::Get<ItemsPreview>()->Show(id);
  pilot.Advance(1.2);
}

}  // namespace

GALLERY(Exchange) { OpenExchange(pilot); }

GALLERY(ExchangeScrolled) {
  OpenExchange(pilot);
  pilot.Drag("ListingsParent", QPointF(0, -700));
  pilot.Advance(0.5);
}

GALLERY(ExchangeOwned) {
  OpenExchange(pilot, [](GameData&) {
    PelmoraPlayer::Inventory().AddItem("Cardback_Pearl_6", -1);
    PelmoraPlayer::Inventory().AddItem("Battleground_Ouija_12", 3);
  });
}

GALLERY(ExchangeSoon) {
  OpenExchange(pilot, [](GameData& catalogue) {
    catalogue.ExchangeData.Listings.clear();
    // With no listings left, the exchange also ends at the moment it starts.
    catalogue.ExchangeData.EndDate = catalogue.ExchangeData.StartDate;
  });
}

GALLERY(ExchangeLoading) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  // The player is taken away between loading the menu and tapping the tab. OpenExchange has no
  // place for this, since its hook runs before LoadMenu.
  LocalPlayer::Install(nullptr);
  pilot.WaitAndTap("ExchangeTab");
}

GALLERY(ExchangeFailed) {
  OpenExchange(pilot);
  // The panel has to open with a catalogue first; Retry then finds none.
  Catalogue::Current = nullptr;
  LevelOneParent::Get<ExchangePanel>()->Retry();
}

GALLERY(ExchangeNotEnough) {
  OpenExchange(pilot);
  pilot.WaitAndTap("Listing_Marble_Ember_6/ExchangeButton");
}

GALLERY(ExchangeConfirm) {
  OpenExchange(pilot);
  pilot.WaitAndTap("Listing_Cardback_Pearl_6/ExchangeButton");
}

// The items preview, of each kind that it shows in its own way.
static const bool kGalleryHasItemsPreview = [] {
  const std::vector<std::pair<QString, QString>> kItems = {
      {"Board", "Battleground_Ouija_12"}, {"CardBack", "Cardback_Pearl_6"},
      {"Character", "Character_Robot_9"}, {"Marbles", "Marble_Ember_6"},
      {"AnimatedGift", "Gift_Crown_5"},   {"Frame", "Frame_Flame_5"},
      {"Bubble", "Bubble_Gold_5"},        {"NameColor", "FontColor_Lime_5"},
      {"Special", "Marble_Galaxy_7"},     {"PassOnly", "Cardback_Royal_7"},
  };
  for (const auto& [name, id] : kItems) {
    // The id is captured by value, because the entry runs long after kItems is gone. "Board"
    // becomes the entry ItemsPreviewBoard.
    Gallery::Add("ItemsPreview" + name, [id](Pilot& pilot) { Preview(pilot, id); });
  }
  return true;
}();

GALLERY(ItemsPreviewLongName) {
  OpenExchange(pilot, [](GameData& catalogue) {
    PelmoraPlayer::MiniProfile().DisplayName = QString("Abdulrahman ").repeated(5);
    // Every bubble is renamed, which covers the one shown below. Both names come to 60 characters:
    // 10 times 6 and 5 times 12.
    for (Item& item : catalogue.Items.Bubbles)
      item.Names = {QString("Wonderful ").repeated(6), QString("رائع ").repeated(12)};
  });
  LevelThreeParent::Get<ItemsPreview>()->Show("Bubble_Gold_5");
  pilot.Advance(1.2);
}
