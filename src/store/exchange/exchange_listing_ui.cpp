/*
 * Turns an exchange listing into the state its row shows: the item, the shard's picture and
 * border, the progress and the button. `SetListing` does it all in one pass from the catalogue,
 * the inventory and the balance, so it has to run again when any of these change.
 */
#include "store/exchange/exchange_listing_ui.h"

#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/local_player.h"
#include "base/profile/player_inventory.h"
#include "engine/text.h"
#include "game/looks/unlockables.h"

namespace {

QColor ColourOf(const QString& hex) {
  // "#RRGGBBAA", as authored; QColor reads the alpha first.
  return hex.size() == 9 ? QColor("#" + hex.right(2) + hex.mid(1, 6)) : QColor(hex);
}

}  // namespace

ExchangeListingUI::ExchangeListingUI(QObject* parent)
    : QObject(parent), look_(new StoreGridItem(this)) {}

int ExchangeListingUI::Balance() const { return PelmoraPlayer::Stats().Shards.Of(listing_.Type); }

void ExchangeListingUI::SetListing(const ExchangeListing& listing) {
  listing_ = listing;
  const Stats* stats = Unlockables::Shipped().FindStatsObjectWithId(listing.ItemId);
  // The looser lookup answers a board's, card back's or character's miss with the default.
  set_filled(stats && stats->Id == listing.ItemId);
  // An unfilled row keeps the rest of its earlier state, so `filled` must be checked before the
  // other values are used.
  if (!filled()) return;
  const Item* item = Catalogue::Current->Items.FindItemWithId(listing.ItemId);
  look_->SetItemStats(stats, item ? *item : Item{});

  const auto& shards = Unlockables::Shipped().ShardData;
  const auto shard = std::ranges::find(shards, listing.Type, &ShardData::Type);
  set_shardImage(shard == shards.end() ? QString() : shard->Image);
  set_shardBorder(shard == shards.end() ? QColor(Qt::transparent) : ColourOf(shard->BorderColor));

  const PlayerInventory* inventory = LocalPlayer::Inventory();
  const InventoryItem* held = inventory ? inventory->GetItem(listing.ItemId) : nullptr;
  // An item held without being permanent does not count as owned and can still be exchanged for.
  set_owned(held && held->IsPermenant());
  if (owned()) {
    set_buttonEnabled(false);
    set_notEnough(true);
    set_claimShine(false);
    set_exchangeColor(false);
    set_buttonText({"Owned", "مقني"});
    set_buttonAlpha(0.5);
    set_shardTarget(QString::number(listing.Price));
    set_slider(1);
    return;
  }
  const int balance = Balance();
  const bool enough = balance >= listing.Price;
  set_notEnough(!enough);
  set_claimShine(enough);
  set_exchangeColor(enough);
  set_buttonText({"Exchange", "تبديل"});
  set_buttonAlpha(enough ? 1 : 0.5);
  // Enabled even when the shards fall short, so the tap still reaches the page.
  set_buttonEnabled(true);
  // 7 shards of 20 give 0.35, and 30 of 20 stop at 1. A price of 0 counts as full, which also
  // avoids dividing by it.
  set_slider(listing.Price > 0 ? std::clamp(double(balance) / listing.Price, 0.0, 1.0) : 1);
  set_shardTarget(ShardTarget(balance, listing.Price));
}

QString ShardTarget(int balance, int price) {
  // The upper bound is kept at 0 or more because `std::clamp` needs its bounds in order. With a
  // price of 20, a balance of 25 reads "20/20" and -3 reads "0/20".
  return Format("{0}/{1}", std::clamp(balance, 0, std::max(price, 0)), price);
}
