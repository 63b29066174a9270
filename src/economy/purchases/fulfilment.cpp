/*
 * Turns a granted order into popups, inventory changes and analytics events. `ProcessIAP` serves
 * packs and `ProcessBundle` serves bundles, and both fall back to `ShowPlainSuccess` when the
 * catalogue lacks the product. Packs go on to `ShowPackPopup`, bundles to `HandleBoughtBundle`.
 * The inventory is replaced by the one in the server's reply, never added up here. The running
 * total of the spend and its milestones live in the stored settings, so they last between
 * sessions.
 */
#include "account/player/pelmora_player.h"
#include "account/screens/linked_accounts_popup.h"
#include "account/sign_in/authentication.h"
#include "account/sign_in/facebook_manager.h"
#include "app/online_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/purchases/purchaser.h"
#include "economy/rewards.h"
#include "engine/stored_settings.h"
#include "framework/library/encryption.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "kits/attribution/skan_event_tracker.h"
#include "kits/attribution/tenjin_manager.h"

// What the player is shown once the server has granted an order, and what analytics hear of it.
namespace {

// The running total in whole dollars, stored encrypted.
constexpr auto kPurchasedAmountKey = "PurchasedAmount";
// Each milestone of the spend, and the stored key that says it was reported.
constexpr std::pair<int, const char*> kMilestones[] = {{10, "Purchased_Event_10"},
                                                       {25, "Purchased_Event_25"},
                                                       {50, "Purchased_Event_50"},
                                                       {100, "Purchased_Event_100"}};
constexpr double kGuestLinkDelay = 1;

// A missing id and an empty one both mean that the player bought for themselves.
bool IsGift(const PurchasePayload& payload) {
  return payload.other_player_id && !payload.other_player_id->isEmpty();
}

// Only a player with an anonymous account is asked. The popup is fetched when the delay ends, not
// before, and nothing happens if there is none by then.
void OfferGuestTheLink() {
  if (!Authentication::IsAnonymous()) return;
  Purchaser::Instance()->After(kGuestLinkDelay, [] {
    auto* popup = LevelThreeParent::Get<LinkedAccountsPopup>();
    if (!popup) return;
    QueuingManager::Instance()->Enqueue(popup->Bind([popup] {
      popup->ShouldDequeue = true;
      popup->Show();
    }));
  });
}

}  // namespace

// Language 1 is Arabic; every other value gets the English text.
QString Purchaser::InLanguage(const QString& english, const QString& arabic) {
  return Language::Current() == 1 ? arabic : english;
}

void Purchaser::ShowSuccessMessage(const QString& message, VoidCallback onClose) {
  GenericPopUp::Notice(Translation::Get("Purchasing-PurchaseSuccess-Title"), message)
      .OnClosed(onClose)
      .Show();
}

// Brings a price such as 4.99 to 5. In the default rounding mode a half goes to the even number,
// so 2.5 gives 2.
int Purchaser::RoundedPrice(float catalogueDollars) {
  return static_cast<int>(std::nearbyint(catalogueDollars));
}

void Purchaser::ProcessIAP(const PurchasePayload& payload, const IAPurchaseResponse& response) {
  // Held for the whole call, because `pack` points into this catalogue and `Current` may be
  // replaced.
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  const InAppPurchase* pack = catalogue ? catalogue->FindIAPWithId(payload.product_id) : nullptr;
  if (!pack) return ShowPlainSuccess(response);
  const int price = RoundedPrice(pack->Price);
  LogPurchasedEvent(price);
  GenericPopUp::HideLoading();
  FacebookManager::LogPurchase(price, "USD", payload.product_id);
  if (IsGift(payload)) {
    OnlineManager::LogEventWithoutPrefix("In_App_Purchase_Gift",
                                         {{"packageID", payload.product_id},
                                          {"value", price},
                                          {"otherPlayerID", *payload.other_player_id}});
    SKANEventTracker::OnSentGift();
  } else {
    OnlineManager::LogEventWithoutPrefix("In_App_Purchase",
                                         {{"packageID", payload.product_id}, {"value", price}});
  }
  ShowPackPopup(*pack, payload);
  // A gift leaves the buyer's own inventory as it was.
  if (!IsGift(payload) && response.NewUserInventory) {
    PelmoraPlayer::Inventory() = *response.NewUserInventory;
  }
}

// Each branch logs its event and fills in either `message` or `rewards`, and the end of the method
// picks the popup from what was filled. Coins, gems and voice tickets are matched by their exact
// id, the other packs by a word inside the lowercased id.
void Purchaser::ShowPackPopup(const InAppPurchase& pack, const PurchasePayload& payload) {
  static const char* const kPlaces[] = {"Store", "OutOfPopup", "MiniProfile", "ReceiveGiftsPopup"};
  // Indexed by the enum's value, so the names must stay in its order and a new place needs a name
  // here.
  const QString place = kPlaces[int(PurchasePlace)];
  const QString kind = pack.ItemId.toLower();
  const QString amount = QString::number(pack.DiscountedAmount());
  const bool gift = IsGift(payload);
  std::vector<Reward> rewards;
  QString message, title;
  VoidCallback onClose;
  if (pack.ItemId == "Voice") {
    // What the tile sold and the server granted.
    message = InLanguage("You have successfully purchased " + amount + " voice tickets",
                         "لقد قمت بشراء " + amount + " بطاقات صوت");
  } else if (pack.ItemId == "Coin" || pack.ItemId == "Gem") {
    const bool coins = pack.ItemId == "Coin";
    OnlineManager::LogEvent(coins ? "Coins_Purchased" : "Gems_Purchased",
                            {{"ProductId", pack.ProductId}, {"Place", place}});
    rewards.push_back({.Amount = pack.DiscountedAmount(),
                       .RewardType = coins ? GenericRewardType::Coins : GenericRewardType::Gem});
    title = coins ? InLanguage("Coins purchased", FixRtlLetters("نقود تم شرائها"))
                  : InLanguage("Gems purchased", FixRtlLetters("جواهر تم شرائها"));
    message =
        InLanguage("You have successfully purchased " + amount + (coins ? " coins" : " gems"),
                   "لقد قمت بشراء " + amount + (coins ? " قطعة من النقود" : " قطعة من الجواهر"));
  } else if (kind.contains("bundle")) {
    message = Translation::GetRaw("Purchasing-PurchaseBundle-Message");
  } else if (kind.contains("change_name")) {
    message = Translation::GetRaw("Purchasing-NameChange-Message");
  } else if (kind.contains("season_pass") && gift) {
    OnlineManager::LogEvent("Season_Pass_Gifted");
    // Returns before the branch below, which would raise `SeasonPassConfirmed` although the pass
    // went to another player.
    return ShowSuccessMessage(Translation::GetRaw("Gifted-SeasonPass-Message"));
  } else if (kind.contains("season_pass")) {
    OnlineManager::LogEvent("Season_Pass_Purchased");
    message = Translation::GetRaw("Purchasing-SeasonPass-Message");
    // Raised when the player closes the message, not when it appears.
    onClose = Bind([] { SeasonPassConfirmed.Raise(); });
  } else if (kind.contains("no_ads")) {
    OnlineManager::LogEvent("No_Ads_Purchased");
    message = Translation::GetRaw("Purchasing-NoAds-Message");
    onClose = Bind([] {
      NoAdsConfirmed.Raise();
      OfferGuestTheLink();
    });
  }
  // Any gift but a season pass ends here, with its events logged and no popup from this method.
  if (gift) return;
  // Only coins and gems fill `rewards`; the other packs show their message.
  if (rewards.empty()) return ShowSuccessMessage(message, onClose);
  GenericPopUp::ShowGenericReward(title, rewards);
}

// Expects the inventory to hold the contents already.
void Purchaser::HandleBoughtBundle(const BundleData& bundle) {
  static const QString kEvents[] = {"Purchased_Daily_Bundle", "Purchased_Weekly_Bundle",
                                    "Purchased_Month_Bundle"};
  const int duration = int(bundle.Duration);
  // The durations 0, 1 and 2 pick the daily, weekly and monthly event, so the names must keep that
  // order. Any other value is logged under the general name.
  OnlineManager::LogEvent(duration >= 0 && duration < 3 ? kEvents[duration] : "Purchased_Bundle",
                          "ID", bundle.BundleId);
  GenericPopUp::HideLoading();
  // The server's reply holds the inventory with the contents in it; they are read only to be
  // shown, so that nothing is added twice.
  const std::vector<Reward> rewards = ReadRewardItems(bundle.BundleContents);
  QueuingManager* queue = QueuingManager::Instance();
  // The rewards are copied into the callback, since the queue may run it after this method has
  // returned.
  queue->Enqueue(queue->Bind([rewards] { GenericPopUp::ShowGenericReward({}, rewards); }));
  // The bundle's lock is read afresh, with the time that the server has just written.
  BundleData::BundleAvailabiltyCache.erase(bundle.BundleId);
  // Raised after the lock's cached entry is gone, so a listener that asks for it again does not
  // get the old one.
  BundleBought.Raise();
}

void Purchaser::ProcessBundle(const PurchasePayload& payload, const IAPurchaseResponse& response) {
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  const BundleData* bundle =
      catalogue ? catalogue->FindBundleWithId(payload.bundle_id.value_or(QString())) : nullptr;
  // A bundle that the catalogue no longer has: the server granted what it knew.
  if (!bundle) return ShowPlainSuccess(response);
  FacebookManager::LogPurchase(bundle->Price, "USD", bundle->ProductId);
  OnlineManager::LogEventWithoutPrefix(
      "In_App_Purchase", {{"packageID", bundle->ProductId}, {"value", double(bundle->Price)}});
  GenericPopUp::HideLoading();
  // The reply holds the contents already; the bundle's popup only shows them.
  if (response.NewUserInventory) PelmoraPlayer::Inventory() = *response.NewUserInventory;
  // Comes after the inventory is replaced, so that whoever hears `BundleBought` finds the contents
  // there.
  HandleBoughtBundle(*bundle);
}

// The way out when the catalogue can't say what was sold. The server's inventory is still taken
// over, so the player gets the goods even though the message doesn't name them.
void Purchaser::ShowPlainSuccess(const IAPurchaseResponse& response) {
  GenericPopUp::HideLoading();
  if (response.NewUserInventory) PelmoraPlayer::Inventory() = *response.NewUserInventory;
  ShowSuccessMessage(Translation::GetRaw("Purchasing-PurchaseSuccess-Message"));
}

// Adds the purchase to the stored total and reports at most one milestone, the lowest not yet
// reported. With 8 stored, a purchase of 5 makes 13 and reports 10. The next one of 5 makes 18,
// passes over 10 as done and stops at 25, which is not reached.
void Purchaser::LogPurchasedEvent(int amountPurchased) {
  int total = amountPurchased;
  if (StoredSettings::HasKey(kPurchasedAmountKey)) {
    // A total that can't be decrypted, or isn't a number, counts as 0.
    const QString text =
        Encryption::Decrypt(StoredSettings::GetString(kPurchasedAmountKey)).value_or("0");
    total += text.toInt();
  }
  for (const auto& [milestone, key] : kMilestones) {
    // Relies on the milestones being listed in rising order, as the loop ends at the first one
    // without a key.
    if (StoredSettings::HasKey(key)) continue;
    if (total >= milestone) {
      OnlineManager::LogEvent("In_App_Purchases", "Amount", milestone);
      StoredSettings::SetInt(key, 1);
    }
    break;
  }
  // Written after every purchase, also when no milestone was met, or the smaller sums would be
  // lost.
  StoredSettings::SetString(kPurchasedAmountKey, Encryption::Encrypt(QString::number(total)));
}

// Reports the sale to the attribution kits and, if the catalogue asks for it, to the game's own
// log. A product that the store no longer lists is not reported at all, as its price and currency
// come from the listing.
void Purchaser::LogPurchaseEvent(const QString& transactionId, const StoreOrder& order) {
  const StoreProduct* product = kit_.Find(order.productId);
  if (product) {
    // The receipt in the form the phone's store hands over: its payload wraps the order's details.
    const Json payload = {{"json", ToJson(JsonText(order.Details()))}, {"signature", ""}};
    const Json receipt = {{"TransactionID", ToJson(transactionId)},
                          {"Payload", ToJson(JsonText(payload))}};
    // The listing counts in cents: 499 becomes 4.99.
    const double price = double(product->priceCents) / 100;
    TenjinManager::LogPurchase({.transactionId = transactionId, .receipt = JsonText(receipt)},
                               {product->id, product->isoCurrencyCode, price});
    SKANEventTracker::OnPurchase(price, product->isoCurrencyCode);
  }
  // The device logs the sale only when `IAPLocalLog` is set. Otherwise `LogDataOf` hands the same
  // details to the cloud call, so changing one condition means changing the other.
  if (!Catalogue::Current || !Catalogue::Current->IAPLocalLog || !product) return;
  OnlineManager::LogPurchase(transactionId, {{product->id, product->title, product->isoCurrencyCode,
                                              double(product->priceCents) / 100, 1}});
}
