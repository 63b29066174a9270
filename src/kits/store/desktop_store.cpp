#include "kits/store/desktop_store.h"

#include <QDateTime>
#include <QUrlQuery>
#include <QUuid>

#include "engine/http.h"
#include "engine/main_queue.h"
#include "engine/stored_settings.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"

namespace {

constexpr auto kDollars = "USD";
constexpr int kOk = 200;
constexpr int kSoldOut = 215;
constexpr int kNoSuchOrder = 217;
constexpr int kFirstServerError = 500;
constexpr auto kPaidState = "paid";
constexpr auto kRefusedState = "refused";

// The state of an order in the store's answer; none without one.
std::string StateOf(const Json& reply) {
  return reply.is_object() ? reply.value("state", "") : std::string();
}

// A setting that cannot be read leaves the store in dollars.
QString StoreCurrency() {
  const QStringList words = StoredSettings::GetString(DesktopStore::kCurrencyKey, kDollars)
                                .split(' ', Qt::SkipEmptyParts);
  if (words.isEmpty() || words[0].size() != 3) return kDollars;
  return words[0].toUpper();
}

// A product without a price in the store's currency is sold in dollars.
StoreProduct Priced(const StoreProductDefinition& definition, const QString& currency) {
  const auto local = definition.prices.find(currency);
  const bool dollars = local == definition.prices.end();
  const qint64 cents = dollars ? definition.usdCents : local->second;
  const QString text = dollars ? "$" + CentsText(cents) : currency + " " + CentsText(cents);
  return {
      definition.id, definition.title, definition.description, cents, dollars ? kDollars : currency,
      text,          definition.type};
}

}  // namespace

void DesktopStore::Initialize(const std::vector<StoreProductDefinition>& catalogue,
                              KitCallback<std::vector<StoreProduct>> done) {
  const QString currency = StoreCurrency();
  std::vector<StoreProduct> products;
  for (const StoreProductDefinition& definition : catalogue) {
    products.push_back(Priced(definition, currency));
  }
  MainQueue::Post(this, [this, products, done] {
    if (script.unavailable)
      return done(KitResult<std::vector<StoreProduct>>::Fault(kStoreUnavailable));
    products_ = products;
    initialized_ = true;
    done({products_});
  });
}

const StoreProduct* DesktopStore::Find(const QString& productId) const {
  const auto found =
      std::find_if(products_.begin(), products_.end(),
                   [&](const StoreProduct& product) { return product.id == productId; });
  return found == products_.end() ? nullptr : &*found;
}

void DesktopStore::Purchase(const StoreProduct& product, const StoreCharge& charge) {
  if (page() != Page::None || !initialized_) {
    const QString id = product.id;
    return MainQueue::Post(this, [this, id] { Failed.Raise(id, kStoreUnavailable); });
  }
  selling_ = product.id;
  charge_ = charge.cents > 0 ? charge
                             : StoreCharge{product.isoCurrencyCode, product.priceCents,
                                           product.localizedPriceString};
  set_productTitle(product.title);
  set_productDescription(product.description);
  set_priceText(charge_.text);
  set_page(Page::Sheet);
  if (script.answer == StoreScript::Answer::None) return;
  MainQueue::Post(this, [this, answer = script.answer] {
    switch (answer) {
      case StoreScript::Answer::Pay:
        return Pay();
      case StoreScript::Answer::Later:
        return PayLater();
      case StoreScript::Answer::Cancel:
        return Cancel();
      case StoreScript::Answer::Fail:
        return Decline();
      case StoreScript::Answer::None:
        return;
    }
  });
}

// The order is named and written to the book before the server is asked to charge it, so that
// a reply lost, or an app killed, leaves an order that the next start can ask about by its id.
void DesktopStore::Charge(bool later) {
  if (page() != Page::Sheet) return;
  set_page(Page::Paying);
  const StoreOrder asked{"PLM-" + QUuid::createUuid().toString(QUuid::Id128), selling_,
                         QDateTime::currentMSecsSinceEpoch(), false};
  orders_.Add(asked);
  charging_ = asked.transactionId;
  const QList<std::pair<QString, QString>> fields = {
      {"transaction_id", asked.transactionId},
      {"product_id", selling_},
      {"currency", charge_.isoCurrencyCode},
      {"amount_cents", QString::number(charge_.cents)},
      {"outcome", later ? "later" : "pay"}};
  const auto onReply = [this, asked](int status, const Json& reply) {
    set_page(Page::None);
    if (script.dropReply) status = 0;
    // Without a reply, or with a fault of the server's, the charge may have happened: the store
    // is asked what became of the order. Any other answer is a refusal, never a charge.
    if (status == 0 || status >= kFirstServerError) return AskAfterLoss(asked);
    charging_.clear();
    if (status != kOk) {
      orders_.Remove(asked.transactionId);
      return Failed.Raise(asked.productId,
                          status == kSoldOut ? kDuplicateTransaction : kStoreUnavailable);
    }
    Record(asked, reply);
  };
  if (script.dropRequest) return MainQueue::Post(this, [onReply] { onReply(0, Json()); });
  CallStore("StorePay", fields, {this, onReply});
}

void DesktopStore::Record(const StoreOrder& asked, const Json& reply) {
  const StoreOrder order{
      asked.transactionId, asked.productId,
      reply.is_object() ? reply.value("purchase_time", asked.purchaseTime) : asked.purchaseTime,
      StateOf(reply) == kPaidState};
  orders_.Add(order);
  if (!order.paid) return Deferred.Raise(order.productId);
  if (!script.dropAfterPaying) Purchased.Raise(order);
}

// Once more, by the order's id, so that a charge whose reply was lost is fulfilled in this run.
// When even that goes unanswered, the order stays for the next start.
void DesktopStore::AskAfterLoss(const StoreOrder& asked) {
  const auto onState = [this, asked](int status, const Json& reply) {
    if (charging_ == asked.transactionId) charging_.clear();
    const std::string state = StateOf(reply);
    if (status == kOk && state != kRefusedState) return Record(asked, reply);
    if (status == kNoSuchOrder || state == kRefusedState) orders_.Remove(asked.transactionId);
    Failed.Raise(asked.productId, kStoreUnavailable);
  };
  CallStore("StoreOrder", {{"transaction_id", asked.transactionId}}, {this, onState});
}

void DesktopStore::Close(const QString& failure) {
  if (page() != Page::Sheet) return;
  set_page(Page::None);
  MainQueue::Post(this, [this, id = selling_, failure] { Failed.Raise(id, failure); });
}

void DesktopStore::FetchPending(Callback<const std::vector<StoreOrder>&> done) {
  std::vector<StoreOrder> waiting = orders_.Waiting();
  std::erase_if(waiting,
                [this](const StoreOrder& order) { return order.transactionId == charging_; });
  if (waiting.empty()) return MainQueue::Post(this, [this, done] { done(orders_.Paid()); });
  Settle(waiting, done);
}

// One waiting order after the other, so that the book is written by one at a time.
void DesktopStore::Settle(std::vector<StoreOrder> waiting,
                          Callback<const std::vector<StoreOrder>&> done) {
  if (waiting.empty()) return done(orders_.Paid());
  StoreOrder order = waiting.back();
  waiting.pop_back();
  const auto onState = [this, order, waiting, done](int status, const Json& reply) mutable {
    const std::string state = StateOf(reply);
    if (status == kNoSuchOrder || state == kRefusedState) {
      orders_.Remove(order.transactionId);
    } else if (state == kPaidState) {
      order.paid = true;
      orders_.Add(order);
    }
    Settle(waiting, done);
  };
  CallStore("StoreOrder", {{"transaction_id", order.transactionId}}, {this, onState});
}

void DesktopStore::CallStore(const QString& function,
                             const QList<std::pair<QString, QString>>& fields,
                             Callback<int, const Json&> done) {
  const auto onToken = [this, function, fields, done](const KitResult<QString>& token) {
    if (!token.Completed()) return done(0, Json());
    QUrlQuery form;
    form.addQueryItem("token", token.value);
    for (const auto& [name, value] : fields) form.addQueryItem(name, value);
    HttpRequest request{.method = "POST",
                        .url = CloudApp::Endpoint("functions/" + function + "/"),
                        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                        .body = form.toString(QUrl::FullyEncoded).toUtf8()};
    Http::Send(request, {this, [done](const HttpReply& reply) {
                           done(reply.status, ParseJson(reply.body).value_or(Json()));
                         }});
  };
  CloudApp::Instance()->auth->FetchToken(false, {this, onToken});
}
