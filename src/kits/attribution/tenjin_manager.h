#pragma once

#include <QString>
#include <functional>

#include "engine/component.h"
#include "kits/attribution/attribution_kit.h"

// Reports installs, events, purchases and advert earnings to the install-attribution service.
// It starts the kit when it starts and on every return from the background; every call does
// nothing while the kit is not running.
class TenjinManager : public Component {
  Q_OBJECT

 public:
  // The account's keys, from the build's settings.
  static QString ANDROID_KEY;
  static QString IOS_KEY;
  // Told the answer of the tracking prompt.
  static inline std::function<void(int)> TrackingAnswered;

  struct PurchasedProduct {
    QString storeId;
    QString isoCurrencyCode;
    double localizedPrice = 0;
  };
  struct CompletedOrder {
    QString transactionId;
    QString receipt;            // On Android, the store's JSON receipt.
    QString signedTransaction;  // On iOS; empty falls back to the app receipt.
    QString appReceipt;
  };
  struct AdResponse {
    QString responseId;
    QString adapterClassName;
  };
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
  struct PaidValue {
    QString currencyCode;
    Precision precision = Precision::Unknown;
    qint64 valueMicros = 0;
  };

  void Initialize();

  static void SetUserId(const QString& userId);
  static void LogEvent(const QString& eventName);
  static void LogEvent(const QString& eventName, int value);
  static void LogPurchase(const CompletedOrder& order, const PurchasedProduct& product);
  static void RequestATT(const std::function<void()>& onComplete);
  static void UpdateConversionValue(int conversionValue, const QString& coarseValue,
                                    bool lockWindow);
  static AttributionKit* GetInstance() { return instance; }
  // Throws without a running kit.
  static void RecordAdImpression(const QString& adUnitId, const AdResponse& response,
                                 const PaidValue& value);
  static void Reset() { instance = nullptr; }

 private:
  void OnCreate() override;
  Routine ConnectAfterDelay();

  static inline AttributionKit* instance = nullptr;
};
