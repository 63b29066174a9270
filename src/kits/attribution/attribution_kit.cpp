/*
 * Records attribution calls as JSON entries in one journal, each tagged with the name of its call.
 * GetInstance hands out one kit for each account key, and the kit's methods differ only in the
 * details they pass to Write.
 */
#include "kits/attribution/attribution_kit.h"

#include <QRegularExpression>
#include <map>
#include <memory>

#include "kits/journal.h"

namespace {

constexpr auto kJournal = "attribution.jsonl";
constexpr int kAuthorized = 3;

// `details` is taken by value so the tag can be added to it; a "call" entry already in it would be
// replaced.
void Write(const QString& call, Json details = Json::object()) {
  details["call"] = ToJson(call);
  AppendToJournal(kJournal, details);
}

}  // namespace

AttributionKit* AttributionKit::GetInstance(const QString& apiKey) {
  static const QRegularExpression form("^[A-Z0-9]{32}$");
  // Checked before the map is touched, so a malformed key leaves neither a kit nor a journal
  // entry.
  if (!form.match(apiKey).hasMatch()) return nullptr;
  static std::map<QString, std::unique_ptr<AttributionKit>> kits;
  std::unique_ptr<AttributionKit>& kit = kits[apiKey];
  // The constructor is private, which rules out std::make_unique. The map owns the kit until the
  // program ends, so callers must not delete the pointer.
  if (!kit) kit.reset(new AttributionKit(apiKey));
  // Written on every successful request, including those that find an existing kit.
  Write("instance", {{"platform", onIos ? "ios" : "android"}});
  return kit.get();
}

void AttributionKit::OptInOutUsingConsent() { Write("opt_in_out_using_consent"); }

void AttributionKit::RegisterAppForAdNetworkAttribution() { Write("register_app"); }

void AttributionKit::Connect() { Write("connect"); }

void AttributionKit::SetCustomerUserId(const QString& userId) {
  Write("set_customer_user_id", {{"user_id", ToJson(userId)}});
}

void AttributionKit::SendEvent(const QString& name) { Write("event", {{"name", ToJson(name)}}); }

// Shares the "event" tag with the overload above; only the "value" entry tells them apart.
void AttributionKit::SendEvent(const QString& name, const QString& value) {
  Write("event", {{"name", ToJson(name)}, {"value", ToJson(value)}});
}

void AttributionKit::Transaction(const QString& productId, const QString& currencyCode,
                                 int quantity, double unitPrice, const QString& transactionId,
                                 const QString& receipt, const QString& signature) {
  // Quantity and unit price are kept apart, with no total worked out.
  Write("transaction", {{"product_id", ToJson(productId)},
                        {"currency_code", ToJson(currencyCode)},
                        {"quantity", quantity},
                        {"unit_price", unitPrice},
                        {"transaction_id", ToJson(transactionId)},
                        {"receipt", ToJson(receipt)},
                        {"signature", ToJson(signature)}});
}

void AttributionKit::AdImpression(const QString& record) {
  Write("ad_impression", {{"record", ToJson(record)}});
}

void AttributionKit::UpdatePostbackConversionValue(int value) {
  Write("conversion_value", {{"value", value}});
}

void AttributionKit::UpdatePostbackConversionValue(int value, const QString& coarseValue,
                                                   bool lockWindow) {
  Write("conversion_value",
        {{"value", value}, {"coarse_value", ToJson(coarseValue)}, {"lock_window", lockWindow}});
}

void AttributionKit::RequestTrackingAuthorization(const std::function<void(int)>& answered) {
  Write("request_tracking_authorization");
  // The answer arrives before this call returns, so the caller must be ready for it beforehand.
  answered(kAuthorized);
}
