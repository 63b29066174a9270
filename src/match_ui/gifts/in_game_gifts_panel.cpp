/*
 * Fills the two grids of the gift shop and passes the player's choice on to the manager. OnEnable
 * builds the tiles once and the list of receivers at every opening. A tap on a bought tile selects
 * it, while one on another starts the purchase and selects after it. Giving then goes through
 * Send, which closes the panel once the manager has accepted the gift.
 */
#include "match_ui/gifts/in_game_gifts_panel.h"

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/local_player.h"
#include "base/profile/player_inventory.h"
#include "game/looks/unlockables.h"
#include "game/seats/player.h"
#include "match_ui/gifts/gift_purchase.h"
#include "match_ui/gifts/in_game_gifts_manager.h"
#include "match_ui/hud/player_info_ui.h"
#include "match_ui/match_links.h"
#include "room/room_messages.h"

namespace {

bool Owns(const Item& item) {
  const PlayerInventory* inventory = LocalPlayer::Inventory();
  return inventory && inventory->ContainsItem(item.Id);
}

// What the player owns is listed even when it is off sale or outside its dates, so it can still be
// given.
bool ShouldShowGift(const Item& item) {
  const JDateTime now = JDateTime::NowTimestamp();
  const bool onSale = item.IsActive() && !item.IsComingSoon && !item.IsExchangeOnly &&
                      !item.IsEventOnly && !item.IsSeasonPassOnly &&
                      (!item.IsTimed || (item.TimeStart <= now && now <= item.TimeEnd));
  return onSale || Owns(item);
}

}  // namespace

InGameGiftsPanel::InGameGiftsPanel(InGameGiftsManager* manager)
    : gifts_(new ObjectList(this)), stickers_(new ObjectList(this)), manager_(manager) {}

void InGameGiftsPanel::OnEnable() {
  // The grids are also empty when an earlier opening found no catalogue, so filling is tried again
  // then.
  if (gifts_->count() + stickers_->count() == 0) PopulateGifts();
  set_showsStickers(false);
  PopuplatePlayers();
}

void InGameGiftsPanel::PopulateGifts() {
  if (!Catalogue::Current) return;
  for (const Item& item : Catalogue::Current->Items.Gifts) {
    const GiftStats* stats = Unlockables::Shipped().Find<GiftStats>(item.Id);
    if (!stats || !ShouldShowGift(item)) continue;
    auto* tile = new GiftTile(this);
    tile->item = item;
    tile->isSticker = stats->Category == GiftStats::SubCategory::Sticker;
    tile->set_names({stats->Names.begin(), stats->Names.end()});
    tile->set_picture(stats->image);
    tile->set_price(double(item.Price));
    tile->set_forGems(item.CurrencyType != Item::CurrencyTypes::Coin);
    tile->set_days(item.Duration);
    tile->set_bought(Owns(item));
    ObjectList* grid = tile->isSticker ? stickers_ : gifts_;
    // Bought tiles go to the front, each before the last: with A and C owned, the catalogue's A,
    // B, C becomes C, A, B.
    grid->Insert(tile->bought() ? 0 : grid->count(), tile);
  }
}

void InGameGiftsPanel::PopuplatePlayers() {
  QVariantList others;
  for (PlayerInfoUI* panel : MatchLinks::Panels()) {
    if (panel->owner() && !panel->owner()->mine()) others << QVariant::fromValue(panel);
  }
  set_receivers(others);
}

void InGameGiftsPanel::Tap(GiftTile* tile) {
  if (tile->bought()) return tile->isSticker ? set_selectedSticker(tile) : set_selectedGift(tile);
  GiftPurchase::RentOrBuyAction(tile->item, Bind([this, tile] {
                                  // Marked first, so the second Tap takes the branch that selects
                                  // instead of asking to buy again.
                                  tile->set_bought(true);
                                  Tap(tile);
                                }));
}

void InGameGiftsPanel::GiveTo(int seat) {
  Send(selectedGift_, seat);
  set_selectedGift(nullptr);
}

void InGameGiftsPanel::GiveToAll() { Send(selectedGift_, SendGiftData::kEveryone); }

void InGameGiftsPanel::SendSticker() { Send(selectedSticker_, SendGiftData::kEveryone); }

void InGameGiftsPanel::Send(const GiftTile* tile, int receiverIndex) {
  // No tile or a refused send, as outside a room, leaves the panel open.
  if (tile && manager_->SendGift(tile->item.Id, receiverIndex)) Hide();
}
