/*
 * Forwards attribution calls to one shared kit pointer, which is fetched at start and again on
 * each return from the background. The static methods read that pointer, so they reach the kit
 * only after a successful Initialize and until Reset. Without it they differ: user ids and events
 * are dropped, a purchase logs a warning, the tracking request completes at once and an ad
 * impression throws.
 */
#include "kits/attribution/tenjin_manager.h"

#include <QDebug>
#include <stdexcept>

#include "engine/device.h"
#include "engine/json.h"
#include "engine/routine.h"

#ifndef PELMORA_ATTRIBUTION_ANDROID_KEY
#define PELMORA_ATTRIBUTION_ANDROID_KEY ""
#endif
#ifndef PELMORA_ATTRIBUTION_IOS_KEY
#define PELMORA_ATTRIBUTION_IOS_KEY ""
#endif

QString TenjinManager::ANDROID_KEY = PELMORA_ATTRIBUTION_ANDROID_KEY;
QString TenjinManager::IOS_KEY = PELMORA_ATTRIBUTION_IOS_KEY;

namespace {

constexpr double kConnectDelaySeconds = 3;

// A key that is missing or holds something other than a string gives a null text instead of an
// exception.
QString Text(const Json& json, const char* key) {
  return json.is_object() && json.contains(key) && json[key].is_string()
             ? QString::fromStdString(json[key].get<std::string>())
             : QString();
}

QString PrecisionName(TenjinManager::Precision precision) {
  using enum TenjinManager::Precision;
  switch (precision) {
    case Estimated:
      return "Estimated";
    case PublisherProvided:
      return "PublisherProvided";
    case Precise:
      return "Precise";
    case Unknown:
      break;
  }
  return "Unknown";
}

}  // namespace

void TenjinManager::OnCreate() {
  Device::Paused.Subscribe(this, [this](bool paused) {
    if (!paused) Initialize();
  });
  Initialize();
}

void TenjinManager::Initialize() {
  instance = AttributionKit::GetInstance(AttributionKit::onIos ? IOS_KEY : ANDROID_KEY);
  if (!instance) return;
  // Consent and ad network registration come first; Start returns without waiting, so Connect
  // follows about 3 seconds later.
  instance->OptInOutUsingConsent();
  instance->RegisterAppForAdNetworkAttribution();
  Start(ConnectAfterDelay());
}

Routine TenjinManager::ConnectAfterDelay() {
  co_await Seconds(kConnectDelaySeconds);
  // Checked again because Reset may have cleared the pointer during the wait.
  if (instance) instance->Connect();
}

void TenjinManager::SetUserId(const QString& userId) {
  if (instance) instance->SetCustomerUserId(userId);
}

void TenjinManager::LogEvent(const QString& eventName) {
  if (instance) instance->SendEvent(eventName);
}

void TenjinManager::LogEvent(const QString& eventName, int value) {
  if (instance) instance->SendEvent(eventName, QString::number(value));
}

// Failures end here as a warning, so a purchase that can't be reported doesn't throw standard
// exceptions into the caller's order handling.
void TenjinManager::LogPurchase(const CompletedOrder& order, const PurchasedProduct& product) {
  try {
    if (!instance) throw std::runtime_error("Tenjin not initialized");
    const double unitPrice = product.localizedPrice;
    if (AttributionKit::onIos) {
      const QString receipt =
          order.signedTransaction.isEmpty() ? order.appReceipt : order.signedTransaction;
      instance->Transaction(product.storeId, product.isoCurrencyCode, 1, unitPrice,
                            order.transactionId, receipt, {});
      return;
    }
    // The Android receipt is JSON inside JSON: its "Payload" is a string that must be parsed again
    // to reach "json" and "signature", as in {"Payload": "{\"json\": ..., \"signature\": ...}"}.
    const std::optional<Json> receipt = ParseJson(order.receipt);
    const std::optional<Json> payload =
        receipt ? ParseJson(Text(*receipt, "Payload")) : std::nullopt;
    if (!payload || !payload->is_object()) throw std::runtime_error("Malformed store receipt");
    instance->Transaction(product.storeId, product.isoCurrencyCode, 1, unitPrice, {},
                          Text(*payload, "json"), Text(*payload, "signature"));
  } catch (const std::exception& e) {
    qWarning().noquote() << "[Tenjin]" << e.what();
  }
}

void TenjinManager::RequestATT(const std::function<void()>& onComplete) {
  if (!instance || !AttributionKit::onIos) {
    if (onComplete) onComplete();
    return;
  }
  // The callback is captured by value, since the answer may come after the caller's reference has
  // gone. It runs before TrackingAnswered, which is told only when the prompt was really
  // requested.
  instance->RequestTrackingAuthorization([onComplete](int status) {
    if (onComplete) onComplete();
    if (TrackingAnswered) TrackingAnswered(status);
  });
}

void TenjinManager::UpdateConversionValue(int conversionValue, const QString& coarseValue,
                                          bool lockWindow) {
  if (!instance || !AttributionKit::onIos) return;
  // Without a coarse value the shorter overload is used, and lockWindow plays no part.
  if (coarseValue.isEmpty()) return instance->UpdatePostbackConversionValue(conversionValue);
  instance->UpdatePostbackConversionValue(conversionValue, coarseValue, lockWindow);
}

void TenjinManager::RecordAdImpression(const QString& adUnitId, const AdResponse& response,
                                       const PaidValue& value) {
  Json record = Json::object();
  record["currency_code"] = ToJson(value.currencyCode);
  record["ad_unit_id"] = ToJson(adUnitId);
  record["response_id"] = ToJson(response.responseId);
  record["precision_type"] = ToJson(PrecisionName(value.precision));
  record["mediation_adapter_class_name"] = ToJson(response.adapterClassName);
  record["value_micros"] = value.valueMicros;
  // Unlike LogPurchase, this lets the exception reach the caller.
  if (!instance) throw std::runtime_error("Tenjin not initialized");
  instance->AdImpression(JsonText(record));
}
