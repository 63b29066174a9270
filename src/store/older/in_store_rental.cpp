/*
 * Keeps the previewed item in the selected members, which ShowPreviewItem sets and the renting,
 * selecting and countdown steps read, so a preview must come before them. A rental passes a local
 * coin check and a connection check before the cloud call, whose answer arrives in Rented or
 * Refused. Both a granted rental and a selection equip the item first and then run the preview
 * again, so that the button and marks show the new state.
 */
#include "account/player/pelmora_player.h"
#include "account/reporter.h"
#include "app/item_selection.h"
#include "app/online_manager.h"
#include "backend/connectivity_test.h"
#include "base/profile/local_player.h"
#include "base/profile/player_inventory.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "store/older/in_store_panel.h"
#include "store/out_of_gold/out_of_gold_panel.h"

// The older section's preview: renting the tapped item for coins, wearing it once it is owned,
// and its rental's countdown. The server prices the rental and takes the coins.

namespace {

const VlDebugLogger DebugLogger(DebugLoggingLevel::ErrorsOnly, "[InStorePanel]:");

constexpr int kInvalidItemType = 215;
constexpr int kInvalidItemId = 216;
constexpr int kInsufficientMoney = 218;
constexpr int kGeneralError = -1;
// Only the presence of this key counts; the value stored under it is not read here.
constexpr auto kFirstRentalKey = "Rented_First_Item";
constexpr qint64 kSecondMs = 1000;

void Tell(const QString& key) { GenericPopUp::ShowMessage(key); }

void OutOfCoins() { OutOfGoldPanel::Show(Item::CurrencyTypes::Coin); }

bool Wearable(Stats::Type kind) { return kind != Stats::Type::Gift; }

// A rental that has run out is held no longer, though the copy stays until the next fetch.
const InventoryItem* Holding(const QString& id) {
  // Without an inventory nothing is held. A rental whose end equals the present moment has already
  // run out, while a permanent item skips the comparison of dates.
  const PlayerInventory* inventory = LocalPlayer::Inventory();
  const InventoryItem* held = inventory ? inventory->GetItem(id) : nullptr;
  const bool running =
      held && (held->IsPermenant() || held->EndDate.value > JDateTime::NowTimestamp().value);
  return running ? held : nullptr;
}

}  // namespace

void InStorePanel::ShowPreviewItem(const Stats* stats, const Item& item, Stats::Type kind) {
  selectedStats_ = stats;
  selectedItem_ = item;
  selectedKind_ = kind;
  const InventoryItem* held = Holding(item.Id);
  hasCopy_ = held != nullptr;
  if (held) selectedItemEndDate_ = held->EndDate;
  // Stopped before the view is filled, so that the previous item's countdown cannot write its time
  // over this one. It starts again below only for a held item.
  countDown_.Stop();
  rentableItemImage_->SetItemStats(stats, item);
  set_owned(hasCopy_);
  if (!hasCopy_) {
    set_rentPrice(RentPerPeriod(item.Price, item.Duration, Language::IsArabic()));
    return;
  }
  set_rentTimeShown(!held->IsPermenant());
  // An item being worn shows a disabled "Selected" button, another wearable one an enabled
  // "Select", and a gift no button.
  const bool worn = Wearable(kind) && ItemSelection::Current().Equipped(kind) == stats->Id;
  set_selectVisible(Wearable(kind));
  set_selectInteractable(!worn);
  set_selectButtonText(Translation::Get(worn ? "Selected" : "Select"));
  countDown_ = Start(RunRentalCountDown());
}

Routine InStorePanel::RunRentalCountDown() {
  for (;;) {
    // Worked out from the clock on each pass rather than counted down, so late wake-ups do not add
    // up to an error.
    const qint64 left = selectedItemEndDate_.value - JDateTime::NowTimestamp().value;
    set_timeoutText(RentalTimeLeft(left));
    // A permanent copy counts nothing; a rental that ends is for rent again.
    if (selectedItemEndDate_.value == InventoryItem::kPermanent) co_return;
    if (left <= 0) {
      // Turns the open preview back into an offer to rent, with the price filled in again because
      // an owned preview does not set it.
      set_owned(false);
      set_rentPrice(
          RentPerPeriod(selectedItem_.Price, selectedItem_.Duration, Language::IsArabic()));
      co_return;
    }
    co_await RealSeconds(1);
  }
}

void InStorePanel::Rent() {
  if (!selectedStats_ || owned()) return;
  const QString id = selectedStats_->Id;
  DebugLogger.Log("SwitchItemGroups: (Rental) Trying to rent " + id);
  // Saves a request that the known balance cannot cover. The server still has the last word, and
  // its own refusal for lack of money arrives in Refused.
  if (PelmoraPlayer::Stats().Coins < selectedItem_.Price) {
    DebugLogger.Log("SwitchItemGroups: (Rental) Insufficient Money");
    return OutOfCoins();
  }
  ConnectivityTest::CheckInternetConnection(Bind([this, id](bool connected) {
    if (!connected) return Tell("Connection-Issue");
    GenericPopUp::ShowLoading(0.85);
    PelmoraCloudMethods::BuyItem(
        id, Stats::NameOf(selectedKind_) + "s", {}, 0,
        Bind([this](const ProfileStats&, const InventoryItem& granted) { Rented(granted); }),
        Bind([this](int status) { Refused(status); }));
  }));
  // Closes the panel whatever the answer turns out to be; Rented and Refused report the result in
  // messages of their own.
  ShowHideRentPanel(false);
}

void InStorePanel::Rented(const InventoryItem& granted) {
  GenericPopUp::HideLoading();
  // The granted copy goes into the inventory before the preview below is filled again, since the
  // preview decides by the inventory whether the item is owned.
  PelmoraPlayer::Inventory().AddItem(granted);
  const QString id = selectedStats_->Id;
  OnlineManager::LogEvent("Rented_Item", "Item_Id", id);
  // The key is written after the event, so later rentals skip it for as long as the setting is
  // kept.
  if (!StoredSettings::HasKey(kFirstRentalKey)) {
    OnlineManager::LogEvent("rented_first_item", "Item_Id", id);
    StoredSettings::SetInt(kFirstRentalKey, 1);
  }
  if (Wearable(selectedKind_)) {
    // Equipped before the grid is filled again, because FillCosmetics reads the equipped item to
    // place the selected mark.
    ItemSelection::Current().Equip(selectedKind_, id, ItemSelection::SourcePurchase);
  }
  SwitchItemGroups(true);
  ShowPreviewItem(selectedStats_, selectedItem_, selectedKind_);
  Tell("Rent-Success");
}

void InStorePanel::Refused(int status) {
  GenericPopUp::HideLoading();
  static const std::map<int, QString> kReasons{{kInvalidItemType, "Invalid Item Type"},
                                               {kInvalidItemId, "Invalid Item Id"},
                                               {kGeneralError, "General Error"},
                                               {kInsufficientMoney, "Insufficient Money"}};
  const auto reason = kReasons.find(status);
  // A status that is not in the table ends here, with the loading veil already lifted.
  if (reason == kReasons.end()) return;
  DebugLogger.LogError(
      Format("{0}: (Rental) Error Occured {1} | {2}", "SwitchItemGroups", status, reason->second));
  // The other three listed codes share one general message. Lack of money opens the out-of-gold
  // panel instead and sends a report with the local balance and the item's id.
  if (status != kInsufficientMoney) return Tell("General-Error-Occurred");
  OutOfCoins();
  Reporter::ReportPlayer(
      "Pelmora", PelmoraPlayer::GetUserId(), "Insufficient Money",
      Format("Coins={0},ItemId={1}", PelmoraPlayer::Stats().Coins, selectedStats_->Id));
}

void InStorePanel::Select() {
  if (!selectedStats_ || !owned()) return;
  DebugLogger.Log("SwitchItemGroups: (Rental) Selecting " + selectedStats_->Id);
  if (Wearable(selectedKind_)) {
    ItemSelection::Current().Equip(selectedKind_, selectedStats_->Id,
                                   ItemSelection::SourceSelection);
  }
  ShowPreviewItem(selectedStats_, selectedItem_, selectedKind_);
  ShowHideRentPanel(false);
  // Comes after the equipping, so the mark moves from the old tile to the new one without filling
  // the grid again.
  RefreshGridItems();
}

QString RentalTimeLeft(qint64 leftMs) {
  // Negative time becomes zero and part of a second is dropped, so 999 ms shows as 0 seconds.
  // 191229000 ms is 191229 seconds: 2 days, then 53 hours % 24 = 5, 3187 minutes % 60 = 7, and 9
  // seconds.
  const qint64 seconds = std::max<qint64>(leftMs, 0) / kSecondMs;
  return Format("{0:D1}d {1:D2}h {2:D2}m {3:D2}s", seconds / 86400, seconds / 3600 % 24,
                seconds / 60 % 60, seconds % 60);
}

QString RentPerPeriod(qint64 price, int days, bool arabic) {
  if (!arabic) return Format("{0} / {1} Days", price, days);
  // The price stands apart, or the slash would join it to the days' number in one run.
  return Format("{0} / {1}", IsolateNumber(QString::number(price)),
                CountedText(days, "يوم واحد|يومان|# أيام|# يومًا|# يوم"));
}
