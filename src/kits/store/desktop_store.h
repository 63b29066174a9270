#pragma once

#include "engine/instance.h"
#include "engine/view_state.h"
#include "kits/store/order_book.h"
#include "kits/store/store_kit.h"

// How the desktop's store behaves. Tests and the pilot change it at any time.
struct StoreScript {
  enum class Answer { None, Pay, Cancel, Fail, Later };

  // Given at once by the payment sheet, which otherwise waits for the player.
  Answer answer = Answer::None;
  // The order is paid and kept, and the app hears nothing: as if it died in between.
  bool dropAfterPaying = false;
  // The charge is lost on its way to the server, or the server charges and its reply is lost.
  bool dropRequest = false;
  bool dropReply = false;
  bool unavailable = false;
};

// A visible payment sheet in place of the phone's store. Payments go to the local server's store,
// which records each order; unfinished orders are kept in the data folder.
class DesktopStore : public StoreKit, public Instancer<DesktopStore> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")

 public:
  enum class Page { None, Sheet, Paying };
  Q_ENUM(Page)
  VIEW_STATE(Page, page, Page::None)
  VIEW_STATE(QString, productTitle)
  VIEW_STATE(QString, productDescription)
  VIEW_STATE(QString, priceText)

 public:
  // The stored setting of the store's currency code, "USD" or "SAR". Older settings follow the
  // code with a rate to the dollar, which the store no longer reads: its prices are the
  // catalogue's.
  static constexpr auto kCurrencyKey = "StoreCurrency";
  static inline StoreScript script;

  Q_INVOKABLE void Pay() { Charge(false); }
  Q_INVOKABLE void PayLater() { Charge(true); }
  Q_INVOKABLE void Cancel() { Close(kUserCancelled); }
  Q_INVOKABLE void Decline() { Close(kPaymentDeclined); }
  // The product on the sheet.
  const QString& selling() const { return selling_; }

  void Initialize(const std::vector<StoreProductDefinition>& catalogue,
                  KitCallback<std::vector<StoreProduct>> done) override;
  bool IsInitialized() const override { return initialized_; }
  const StoreProduct* Find(const QString& productId) const override;
  const std::vector<StoreProduct>& Products() const override { return products_; }
  void Purchase(const StoreProduct& product, const StoreCharge& charge) override;
  void FetchPending(Callback<const std::vector<StoreOrder>&> done) override;
  bool AnyPending() const override { return orders_.Any(); }
  void Finish(const QString& transactionId) override { orders_.Remove(transactionId); }

 private:
  void Charge(bool later);
  void Close(const QString& failure);
  // The order as the server's store answered it: paid, or waiting for an approval.
  void Record(const StoreOrder& asked, const Json& reply);
  void AskAfterLoss(const StoreOrder& asked);
  // Posts a function of the server's store with the player's token.
  // Answers with the status, 0 without a reply, and the body.
  void CallStore(const QString& function, const QList<std::pair<QString, QString>>& fields,
                 Callback<int, const Json&> done);
  void Settle(std::vector<StoreOrder> waiting, Callback<const std::vector<StoreOrder>&> done);

  std::vector<StoreProduct> products_;
  bool initialized_ = false;
  OrderBook orders_;
  QString selling_;
  StoreCharge charge_;
  // The order whose charge is on its way; the book holds it unpaid until the server answers.
  QString charging_;
};
