#pragma once

#include <QString>

// The install-attribution service's client. On the desktop every call becomes a line of
// "attribution.jsonl" in the data folder; the phone's platform decides which calls go out.
class AttributionKit {
 public:
  // The running kit for a well-formed account key (32 upper-case letters and digits), else none.
  static AttributionKit* GetInstance(const QString& apiKey);
  // Whether the kit behaves as on iOS; the desktop behaves as Android.
  static inline bool onIos = false;

  void OptInOutUsingConsent();
  void RegisterAppForAdNetworkAttribution();
  void Connect();
  void SetCustomerUserId(const QString& userId);
  void SendEvent(const QString& name);
  void SendEvent(const QString& name, const QString& value);
  void Transaction(const QString& productId, const QString& currencyCode, int quantity,
                   double unitPrice, const QString& transactionId, const QString& receipt,
                   const QString& signature);
  void AdImpression(const QString& record);
  void UpdatePostbackConversionValue(int value);
  void UpdatePostbackConversionValue(int value, const QString& coarseValue, bool lockWindow);
  void RequestTrackingAuthorization(const std::function<void(int)>& answered);

 private:
  explicit AttributionKit(QString apiKey) : apiKey_(std::move(apiKey)) {}
  QString apiKey_;
};
