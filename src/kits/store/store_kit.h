#pragma once

#include <map>
#include <vector>

#include "engine/component.h"
#include "engine/json.h"
#include "engine/record.h"
#include "kits/kit_result.h"

// What the game knows of a product before the store lists it: its catalogue record.
struct StoreProductDefinition {
  enum class Type { Consumable, NonConsumable, Subscription };

  QString id;
  QString title;
  QString description;
  qint64 usdCents = 0;
  Type type = Type::Consumable;
  // The store's price in each other currency that it sells the product in, in cents, by code.
  std::map<QString, qint64> prices;
};

// A product as the store sells it, priced in the store's currency. Prices are whole cents.
struct StoreProduct {
  QString id;
  QString title;
  QString description;
  qint64 priceCents = 0;
  QString isoCurrencyCode;
  QString localizedPriceString;  // "$4.99", "SAR 18.71".
  StoreProductDefinition::Type type = StoreProductDefinition::Type::Consumable;

  // "18.71", or "18.7" when trimmed as "0.##" does.
  QString LocalizedPrice(bool trimmed = false) const;
};

// What a payment is to charge: the price as the screen that sold it showed it.
struct StoreCharge {
  QString isoCurrencyCode;
  qint64 cents = 0;
  QString text;
};

// One order that the store has recorded. It stays unfinished until the game calls it fulfilled.
struct StoreOrder {
  QString transactionId;
  QString productId;
  qint64 purchaseTime = 0;  // Unix milliseconds.
  bool paid = true;         // Else it waits for somebody to approve the payment.

  // What the store gives the game's server to show that the order exists.
  Json Details() const;
  RECORD(StoreOrder, transactionId, productId, purchaseTime, paid)
};

// The phone's app store: a product list and payments. It reports on the main thread, never
// inside a call.
class StoreKit : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  static constexpr auto kUserCancelled = "UserCancelled";
  static constexpr auto kPaymentDeclined = "PaymentDeclined";
  static constexpr auto kStoreUnavailable = "PurchasingUnavailable";
  // What is sold once was bought already, or its earlier order is on its way: nothing is charged.
  static constexpr auto kDuplicateTransaction = "DuplicateTransaction";

  virtual void Initialize(const std::vector<StoreProductDefinition>& catalogue,
                          KitCallback<std::vector<StoreProduct>> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual const StoreProduct* Find(const QString& productId) const = 0;
  virtual const std::vector<StoreProduct>& Products() const = 0;

  // Opens the store's payment for the product; the outcome comes as one of the events below.
  virtual void Purchase(const StoreProduct& product, const StoreCharge& charge) = 0;
  // Looks again at orders that waited for an approval, then answers with the paid, unfinished
  // orders, oldest first.
  virtual void FetchPending(Callback<const std::vector<StoreOrder>&> done) = 0;
  // Whether any order is unfinished, paid or waiting.
  virtual bool AnyPending() const = 0;
  // The order has been fulfilled: the store forgets it.
  virtual void Finish(const QString& transactionId) = 0;

  Event<const StoreOrder&> Purchased;
  // The product id and the failure's reason.
  Event<const QString&, const QString&> Failed;
  // Paid later, if at all; no outcome comes until then.
  Event<const QString&> Deferred;
};
