/*
 * Takes a gift from the price check to the inventory through a chain of popups. `RentOrBuyAction`
 * checks the wallet and asks for confirmation, `Buy` checks again and calls the cloud, and the
 * answer ends in the inventory or in `OnRefused`. The callbacks hold copies of the item, since
 * they run after the calls that made them have returned.
 */
#include "match_ui/gifts/gift_purchase.h"

#include "account/player/pelmora_player.h"
#include "account/reporter.h"
#include "app/online_manager.h"
#include "base/catalogue/item.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"

namespace {

using Currency = Item::CurrencyTypes;

constexpr float kSeasonPassPriceFactor = 0.9f;
constexpr int kInsufficientMoney = 218;
constexpr auto kFirstRentalKey = "Rented_First_Item";

const VlDebugLogger DebugLogger("[InGameGiftsPanel]:");

bool IsForCoins(const Item& item) { return item.CurrencyType == Currency::Coin; }

// Whatever is not priced in coins is measured against the gems.
qint64 Wallet(const Item& item) {
  return IsForCoins(item) ? PelmoraPlayer::Stats().Coins : PelmoraPlayer::Stats().Gems;
}

// The season pass lowers gem prices only. The reduced price is cut to a whole number: 55 gems
// become 49.5 and then 49, so a wallet of 49 is enough.
bool CanAfford(const Item& item) {
  const bool reduced = item.CurrencyType == Currency::Gem && PelmoraPlayer::Stats().HasSeasonPass();
  return Wallet(item) >=
         (reduced ? qint64(float(item.Price) * kSeasonPassPriceFactor) : item.Price);
}

// Returns markup, so it belongs in `SetMarkupMessage`.
QString Golden(qint64 amount) { return QString("\n<color=#FFB900>%1</color>").arg(amount); }

// Only the English lead comes from the caller; the Arabic one is fixed and chosen by currency.
QString WalletText(const Item& item, const QString& englishLead) {
  const bool coins = IsForCoins(item);
  return "\n" +
         Language::Pick(englishLead + Golden(Wallet(item)) + (coins ? " coins" : " gems"),
                        (coins ? "لديك من الذهب:" : "لديك من الجواهر:") + Golden(Wallet(item)));
}

// One key gives both texts: "Rent-Success" looks up "Rent-Success-Title" and
// "Rent-Success-Message". `more` is appended as it is, without translation.
void Tell(const QString& key, VoidCallback closed = {}, const QString& more = {},
          const QString& button = "Close") {
  GenericPopUp::Notice(Translation::Get(key + "-Title"), {})
      .SetMarkupMessage(Translation::Get(key + "-Message") + more)
      .OnSubmit(Translation::Get(button), closed)
      .Show();
}

void LogPurchase(const Item& item, const InventoryItem& granted) {
  // Goes by what was granted. A permanent item logs one event and returns, so the rental events
  // below are for rentals alone.
  if (granted.IsPermenant()) {
    return OnlineManager::LogEvent("purchased_gift", {{"ID", item.Id}, {"Price", item.Price}});
  }
  OnlineManager::LogEvent("Rented_Item", "Item_Id", item.Id);
  // The stored key lets the first-rental event through once, while the event above is logged for
  // each rental.
  if (StoredSettings::HasKey(kFirstRentalKey)) return;
  OnlineManager::LogEvent("rented_first_item", "Item_Id", item.Id);
  StoredSettings::SetInt(kFirstRentalKey, 1);
}

void OnRefused(const Item& item, int status) {
  static const std::map<int, QString> kReasons{{215, "Invalid Item Type"},
                                               {216, "Invalid Item Id"},
                                               {-1, "General Error"},
                                               {kInsufficientMoney, "Insufficient Money"}};
  // Comes before the lookup, so the loading popup also goes for a status that is not in the table.
  GenericPopUp::HideLoading();
  if (!kReasons.contains(status)) return;
  DebugLogger.Log(Format("Buy: (Rental) Error Occured {0} | {1}", status, kReasons.at(status)));
  Tell(status == kInsufficientMoney ? "Insufficient-Money" : "General-Error-Occurred");
  // Only a refusal for lack of money is reported, with the coins known here, as the local check
  // had let the purchase through.
  if (status != kInsufficientMoney) return;
  Reporter::ReportPlayer("Pelmora", PelmoraPlayer::GetUserId(), "Insufficient Money",
                         Format("Coins={0},ItemId={1}", PelmoraPlayer::Stats().Coins, item.Id));
}

void Buy(const Item& item, VoidCallback owned) {
  DebugLogger.Log("Buy: (Rental) Trying to rent " + item.Id);
  // The wallet may have changed while the confirmation stood open, so it is checked again before
  // the loading popup appears.
  if ((IsForCoins(item) || item.CurrencyType == Currency::Gem) && !CanAfford(item)) {
    DebugLogger.Log("Buy: (Rental) Insufficient Money");
    return Tell("Insufficient-Money");
  }
  const auto bought = [item, owned](const ProfileStats&, const InventoryItem& granted) {
    GenericPopUp::HideLoading();
    // Added before the notice, so the item is already in the inventory when `owned` runs on its
    // button.
    PelmoraPlayer::Inventory().AddItem(granted);
    LogPurchase(item, granted);
    Tell(item.IsPermanent() ? "Purchase-Success" : "Rent-Success", owned);
  };
  GenericPopUp::ShowLoading();
  PelmoraCloudMethods::BuyItem(item.Id, "Gifts", {}, /*watchAds=*/0, {owned.owner(), bought},
                               {owned.owner(), [item](int status) { OnRefused(item, status); }});
}

}  // namespace

void GiftPurchase::RentOrBuyAction(const Item& item, VoidCallback owned) {
  // Without a profile there is no wallet to check, so the tap does nothing.
  if (!PelmoraPlayer::HasProfile()) return;
  // Ends here with the player's balance in the message; the confirmation appears only for an item
  // they can pay for.
  if (!CanAfford(item)) return Tell("Insufficient-Money", {}, WalletText(item, "You own"), "Okay");

  const bool forGood = item.IsPermanent();
  const QString heading = forGood ? Language::Pick("Gift purchase price:", "سعر شراء الهدية:")
                                  : Language::Pick("Gift rental price:", "سعر إستئجار الهدية:");
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get(forGood ? "Purchase-Confirm-Title" : "Rent-Confirm-Title"))
      .SetMarkupMessage(heading + Golden(item.Price) + WalletText(item, "You own:"))
      .SetType(ButtonType::TwoButtons)
      .OnCancel(Translation::Get("Cancel"))
      .OnSubmit(forGood ? Language::Pick("Buy", "شراء") : Language::Pick("Rent", "إستئجار"),
                {owned.owner(), [item, owned] { Buy(item, owned); }})
      .Show();
}
