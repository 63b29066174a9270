#pragma once

#include <vector>

#include "kits/analytics.h"

// The game's free-named analytics events:
//
//   OnlineManager::LogEvent("Game_Started", {{"Type", "Friendly"}, {"RoomID", roomId}});
class OnlineManager {
 public:
  // One line of a completed store order.
  struct CartItem {
    QString productId;
    QString localizedTitle;
    QString isoCurrencyCode;
    double localizedPrice = 0;
    int quantity = 1;
  };

  // The name goes out with the prefix "PelmoraV2Events_".
  static void LogEvent(const QString& name, const AnalyticsParameters& parameters = {});
  template <class Value>
  static void LogEvent(const QString& name, const QString& parameterName, const Value& value) {
    LogEvent(name, AnalyticsParameters{AnalyticsParameter(parameterName, value)});
  }
  static void LogEventWithoutPrefix(const QString& name,
                                    const AnalyticsParameters& parameters = {});

  static void LogScreenView(const QString& screenName) { Analytics::LogScreenView(screenName); }
  static void LogPurchase(const QString& transactionId, const std::vector<CartItem>& cart);

  // Cloud calls carry these two.
  static QString GetInstanceId() { return Analytics::InstanceId(); }
  static qint64 GetSessionId() { return Analytics::SessionId(); }
};
