#pragma once

#include <QMap>
#include <QString>

#include "engine/component.h"

// The currency-rate table: how many units of each currency (lower-case code) one dollar buys.
struct ExchangeRate {
  QString date;
  QMap<QString, double> usd;
  // Converts `value` in `targetCurrency` to dollars.
  bool TryConvert(double value, const QString& targetCurrency, double& result) const;
};

// Moves the install up a one-way ladder of conversion values as the player signs up, plays,
// gifts, buys and watches adverts, and hands each rise to the attribution service.
class SKANEventTracker : public Component {
  Q_OBJECT

 public:
  // Where the rate table is downloaded from; a setting.
  static inline QString rateAddress;

  static void OnSignup();
  static void OnPlayedGame();
  static void OnSentGift();
  static void OnPurchase(double purchaseAmount, const QString& currencyCode);
  static void OnAdMediation(double revenue, const QString& currencyCode);
  static int GetCVForAdRevenue(double cumulativeRevenue);
  static int GetCVForPurchase(double purchaseAmount);
  static QString GetCoarseValueForCV(int cv);
  static void TryUpdateConversionValue(int newCV, const QString& eventName);
  static void LoadState();
  static void SaveState();

  static inline int currentConversionValue = 0;
  static inline double cumulativeAdRevenue = 0;
  static inline int gamesPlayedCount = 0;
  static inline bool hasSignedUp = false;
  static inline bool hasSentGift = false;
  static inline bool reported1Game = false;
  static inline bool reported3Games = false;
  static inline bool reported5Games = false;
  static inline ExchangeRate exchangeRate;
  static inline SKANEventTracker* instance = nullptr;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void GetExchangeRate();
};
