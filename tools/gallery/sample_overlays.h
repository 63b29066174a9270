#pragma once

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "game/looks/unlockables.h"
#include "game/match_setup.h"
#include "game/seats/player.h"
#include "match_ui/overlays/match_overlays.h"
#include "tools/gallery/sample_player.h"
#include "tools/pilot/pilot.h"

// Gives Sami a rose, and a catalogue of phrases and gifts, which is returned for the caller to add
// to.
inline GameData& UseSampleTalk() {
  UseSamplePlayer();
  PelmoraPlayer::Inventory().AddItem("Gift_Rose_0", InventoryItem::kPermanent);
  const auto catalogue = std::make_shared<GameData>();
  catalogue->BannerClampValue = 78;
  catalogue->InstantMessages = {{{"Hello!", "السلام عليكم"}},  {{"Good luck!", "بالتوفيق"}},
                                {{"Nice move!", "حركة حلوة"}}, {{"Your turn", "دورك"}},
                                {{"Watch out!", "انتبه!"}},    {{"Good game", "لعبة حلوة"}}};
  for (const GiftStats& look : Unlockables::Shipped().Gifts) {
    const bool forGems = look.index % 3 == 0;
    catalogue->Items.Gifts.push_back(
        {.Id = look.Id,
         .Duration = forGems ? InventoryItem::kPermanent : 7,
         .Price = forGems ? 100 : 500,
         .CurrencyType = forGems ? Item::CurrencyTypes::Gem : Item::CurrencyTypes::Coin});
  }
  Catalogue::Current = catalogue;
  return *catalogue;
}

// A training match that waits for the local seat, as `setup` says.
inline MatchOverlays& LoadQuietMatch(Pilot& pilot, const MatchSetup& setup = {}) {
  LoadMatchScene(setup);
  pilot.Until([] { return Player::At(0) && Player::At(0)->myTurn; }, "the local turn");
  for (Player* seat : Player::All()) seat->idle = !seat->mine();
  pilot.Advance(3);
  return *MatchOverlays::Instance();
}
