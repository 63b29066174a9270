#pragma once

#include <set>

#include "base/catalogue/bundle_data.h"
#include "base/catalogue/products.h"
#include "cloud/reply_records.h"
#include "cloud/request_records.h"
#include "engine/callback.h"
#include "engine/instance.h"
#include "kits/store/store_kit.h"

// The screen that a coin pack was bought from.
enum class PurchasePlace { Store, OutOfPopup, MiniProfile, ReceiveGiftsPopup };

// The one way to buy with real money. A selling screen says in a payload what it sells and for
// whom; the payload is kept on the server before the store takes the payment, and every order that
// the store reports as paid, now or at a later start, is fulfilled by the server exactly once and
// then shown. Each purchase ends in one outcome, and the loading veil lifts.
class Purchaser : public Component, public InstancerPersistant<Purchaser> {
  Q_OBJECT

 public:
  using ConfirmedCallback = Callback<const IAPurchaseResponse&>;

  explicit Purchaser(StoreKit* kit) : kit_(*kit) {}

  // Lists the catalogue's products with the store, once a catalogue is in force.
  void InitializeStore();
  // What the app store lists, once it has answered; empty until then.
  static std::vector<StoreProduct>& ListedProducts();
  // The store's products are listed in `ListedProducts`; a page of packs that was built before has
  // none to show until it is built again.
  static inline Event<> ProductsListed;
  // Tells of a bundle bought, with money or with gems: books it, shows its contents and raises
  // `BundleBought`.
  static void HandleBoughtBundle(const BundleData& bundle);
  static inline Event<> BundleBought;
  // The player closed the message that confirms the end of adverts that they bought.
  static inline Event<> NoAdsConfirmed;
  // The player closed the message that confirms the season pass that they bought.
  static inline Event<> SeasonPassConfirmed;
  bool IsInitialized() const { return kit_.IsInitialized(); }
  const StoreProduct* GetProductById(const QString& productId) const;
  const std::vector<StoreProduct>& GetAllProducts() const { return kit_.Products(); }
  // The price as a tile shows it, which is also what the payment charges.
  static StoreCharge PriceOf(const StoreProduct& product);

  void PurchaseProduct(const StoreProduct* product, const PurchasePayload& payload,
                       ConfirmedCallback onConfirmed = {}, StringCallback onFailed = {});
  void PurchaseProduct(const QString& productId, const PurchasePayload& payload,
                       ConfirmedCallback onConfirmed = {}, StringCallback onFailed = {});

  // Orders that were paid for and never fulfilled, such as those of an app that died meanwhile.
  bool AnyPendingPurchases() const { return kit_.AnyPending(); }
  // `handedOver` runs once every pending order is on its way to fulfilment, before any is shown.
  void ProcessAllPending(VoidCallback handedOver = {});

  void AddPayloadCache(const QString& productId, const PurchasePayload& payload,
                       BooleanCallback onComplete, StringCallback onFailed);
  void GetPayloadCache(const QString& productId, Callback<const PurchasePayload&> onComplete,
                       StringCallback onFailed);
  void ProcessPurchase(const StoreOrder& order);
  void ProcessOrder(const StoreOrder& order, const PurchasePayload& payload);

  // The cumulative spend milestones of analytics.
  static void LogPurchasedEvent(int amountPurchased);
  // Halves to the even neighbour.
  static int RoundedPrice(float catalogueDollars);

  ::PurchasePlace PurchasePlace = ::PurchasePlace::Store;
  ConfirmedCallback onPurchaseConfirmed;
  StringCallback onPurchaseFailed;

 private:
  void OnCreate() override;
  // Shows the failure feedback of the key and hands the reason to the failure callback.
  void OnStoreFailed(const QString& reason, const QString& feedbackKey = "Purchase_Failed");
  void OnRefunded(const StoreOrder& order);
  void OnFulfilled(const StoreOrder& order, const PurchasePayload& payload,
                   const IAPurchaseResponseV2* reply);
  // The popup of the keys' "-Title" and "-Message", the general error's unless told otherwise,
  // then the failure callback.
  void FailWithPopup(const QString& error, const QString& keys = "General-Error-Occurred");
  void Fail(const QString& error);
  void ClearCallbacks();
  std::optional<PurchaseCloudLogData> LogDataOf(const StoreOrder& order) const;
  void LogPurchaseEvent(const QString& transactionId, const StoreOrder& order);

  void ProcessIAP(const PurchasePayload& payload, const IAPurchaseResponse& response);
  void ProcessOffer(const PurchasePayload& payload, const IAPurchaseResponse& response);
  void ProcessBundle(const PurchasePayload& payload, const IAPurchaseResponse& response);
  // For what the catalogue does not know, or what has no screen of its own yet.
  void ShowPlainSuccess(const IAPurchaseResponse& response);
  void ShowPackPopup(const InAppPurchase& pack, const PurchasePayload& payload);
  void ShowofferRewards(const Offer::OfferAmount& amount, const QString& title);
  void ShowFirstTimeofferRewards();
  // `onClose` runs once, whichever way the popup goes: its button, a tap beside it, or another
  // popup in its place.
  static void ShowSuccessMessage(const QString& message, VoidCallback onClose = {});
  static QString InLanguage(const QString& english, const QString& arabic);

  StoreKit& kit_;
  // Orders on their way to the server, so that a second hand-over does not send one twice.
  std::set<QString> processing_;
};
