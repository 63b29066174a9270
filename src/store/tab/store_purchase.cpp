/*
 * Carries a purchase from the preview to the server and applies the answer. Buy checks the item
 * and the wallet, closes the preview, tests the connection and hands over to Send, whose reply
 * arrives in Bought or Refused. RentAfterAd puts a rewarded advert before that path and joins it
 * through Buy with the discount flag set. These steps all work on the item that the preview holds
 * in stats_, item_ and kind_.
 */
#include "account/player/pelmora_player.h"
#include "account/reporter.h"
#include "app/item_selection.h"
#include "app/online_manager.h"
#include "backend/connectivity_test.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/menu_links.h"
#include "base/profile/player_inventory.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "store/tab/store_item_detail.h"
#include "store/tab/store_shelves.h"

// Renting and buying from the preview. The server prices the item and takes the money; the client
// only checks the wallet first so as not to send a request that must fail.

namespace {

using Currency = Item::CurrencyTypes;

constexpr int kInvalidItemType = 215;
constexpr int kInvalidItemId = 216;
constexpr int kInsufficientMoney = 218;
constexpr int kGeneralError = -1;
constexpr auto kFirstRentalKey = "Rented_First_Item";

const VlDebugLogger DebugLogger("[StorePanelNew]:");

void Tell(const QString& key) { GenericPopUp::KeyedNotice(key).Show(); }

void OutOfGold(bool gems) {
  OutOfGoldPanel::Show(gems ? Item::CurrencyTypes::Gem : Item::CurrencyTypes::Coin);
}

// Doubles as the list of kinds that Bought may equip: a kind without an entry is neither put on
// nor logged as a purchase.
const std::map<Stats::Type, QString>& PurchaseEvents() {
  using enum Stats::Type;
  static const std::map<Stats::Type, QString> kEvents = {{Battleground, "purchased_board"},
                                                         {Cardback, "purchased_card"},
                                                         {Character, "purchased_character"},
                                                         {Marble, "purchased_marble"},
                                                         {Gift, "purchased_gift"},
                                                         {Bubble, "purchased_bubble"},
                                                         {FontColor, "purchased_font_color"},
                                                         {Frame, "purchased_frame"}};
  return kEvents;
}

}  // namespace

// A balance equal to the price is enough. Only gem prices are reduced, by an advert or a season
// pass, and having both reduces them once, not twice. For a currency other than coins or gems no
// balance is checked, and the answer is left to the server.
bool StoreItemDetail::CanAfford(bool afterAd) const {
  const ProfileStats& wallet = PelmoraPlayer::Stats();
  if (item_.CurrencyType == Currency::Coin) return wallet.Coins >= item_.Price;
  if (item_.CurrencyType != Currency::Gem) return true;
  const bool reduced = afterAd || wallet.HasSeasonPass();
  return wallet.Gems >= (reduced ? Discounted(item_.Price) : item_.Price);
}

void StoreItemDetail::Buy(bool afterAd) {
  if (!stats_ || owned()) return;
  // Must come before the IsRestricted test, which is also true of exchange-only items and would
  // end the call without opening the exchange.
  if (item_.IsExchangeOnly) {
    Leave();
    // Exchange-only items are had for shards, on the exchange's own tab.
    return MenuLinks::OpenExchange();
  }
  if (StoreShelves::IsRestricted(item_)) return;
  DebugLogger.Log("SwitchItemGroups: (Rental) Trying to rent " + stats_->Id);
  if (!CanAfford(afterAd)) {
    DebugLogger.Log("SwitchItemGroups: (Rental) Insufficient Money");
    return OutOfGold(item_.CurrencyType == Currency::Gem);
  }
  Leave();
  ConnectivityTest::CheckInternetConnection(Bind([this, afterAd](bool connected) {
    if (!connected) return Tell("Connection-Issue");
    Send(afterAd);
  }));
}

void StoreItemDetail::RentAfterAd() {
  if (!stats_ || owned()) return;
  // Tested with the reduced price before the advert starts, so that nobody watches one for an item
  // still out of reach. Buy tests the wallet again afterwards.
  if (!CanAfford(true)) {
    DebugLogger.Log("SwitchItemGroups: (Rental) Insufficient Money");
    return OutOfGold(item_.CurrencyType == Currency::Gem);
  }
  // The server allows a discount only for as many adverts as it counts: none is played in vain.
  if (!PelmoraPlayer::Stats().CanWatchAd()) return Tell("Store-Ads-Used");
  if (!Ads::Instance() || !Ads::Instance()->IsRewardedAdAvailable()) return Tell("WatchAd-NoAds");
  Ads::Instance()->ShowRewardBasedVideo(Bind([this](bool watched) {
    if (!watched) return Tell("WatchAd-Failed");
    OnlineManager::LogEvent("Item_WatchAds_Discount");
    Buy(true);
  }));
}

void StoreItemDetail::Send(bool afterAd) {
  // Stays up until the server answers; Bought and Refused each begin by hiding it.
  GenericPopUp::ShowLoading(0.85);
  const QString list = Stats::NameOf(kind_) + "s";
  PelmoraCloudMethods::BuyItem(
      stats_->Id, list, {}, afterAd ? 1 : 0,
      Bind([this](const ProfileStats&, const InventoryItem& granted) { Bought(granted); }),
      Bind([this](int status) { Refused(status); }));
}

void StoreItemDetail::Bought(const InventoryItem& granted) {
  GenericPopUp::HideLoading();
  // The item must be in the inventory before Changed is emitted below, since the store panel then
  // rebuilds its page and sorts tiles by what is owned.
  PelmoraPlayer::Inventory().AddItem(granted);
  const QString id = stats_->Id;
  if (!granted.IsPermenant()) {
    OnlineManager::LogEvent("Rented_Item", "Item_Id", id);
    // The stored key lets the first-rental event go out only once for as long as the settings
    // last.
    if (!StoredSettings::HasKey(kFirstRentalKey)) {
      OnlineManager::LogEvent("rented_first_item", "Item_Id", id);
      StoredSettings::SetInt(kFirstRentalKey, 1);
    }
  }
  const auto event = PurchaseEvents().find(kind_);
  if (event != PurchaseEvents().end()) {
    // Gifts are logged like the other kinds but not equipped.
    if (kind_ != Stats::Type::Gift) {
      ItemSelection::Current().Equip(kind_, id, ItemSelection::SourcePurchase);
    }
    if (granted.IsPermenant()) {
      // The logged price is the catalogue's full one, even after a discount, and 0 when the
      // current catalogue no longer has the item.
      const Item* priced = Catalogue::Current->Items.FindItemWithId(id);
      OnlineManager::LogEvent(event->second,
                              {{"ID", granted.ItemId}, {"Price", priced ? priced->Price : 0}});
    }
  }
  emit Changed(true);
  // Follows Changed, because the store panel's handler may hide the rent panel while it rebuilds
  // the page.
  ShowPreviewItem(stats_, item_);
  Tell(item_.IsPermanent() ? "Purchase-Success" : "Rent-Success");
}

// Logs the status, then chooses what the player sees. Status 215 gets its own log line and the
// general notice; 218 opens the out-of-gold panel and sends a report; an unlisted one such as 500
// gets the plain log line and the general notice.
void StoreItemDetail::Refused(int status) {
  GenericPopUp::HideLoading();
  static const std::map<int, const char*> kLines{
      {kInvalidItemType, "{0}: (Rental) Error Occured {1} | Invalid Item Type"},
      {kInvalidItemId, "{0}: (Rental) Error Occured {1} | Invalid Item Id"},
      {kInsufficientMoney, "{0}: (Rental) Error Occured {1} | Insufficient Money"},
      {kGeneralError, "{0}: (Rental) Error Occured {1} | General Error"}};
  const auto line = kLines.find(status);
  DebugLogger.LogError(
      Format(line == kLines.end() ? "{0}: (Rental) Error Occured {1}" : line->second,
             "SwitchItemGroups", status));
  if (status != kInsufficientMoney) return Tell("General-Error-Occurred");
  // The wallet of the currency that the item is priced in.
  OutOfGold(item_.CurrencyType == Currency::Gem);
  // For coin and gem items Buy had found the wallet sufficient, so this answer means that client
  // and server disagree on the balance or the price.
  Reporter::ReportPlayer("Pelmora", PelmoraPlayer::GetUserId(), "Insufficient Money",
                         Format("Coins={0},ItemId={1}", PelmoraPlayer::Stats().Coins, stats_->Id));
}
