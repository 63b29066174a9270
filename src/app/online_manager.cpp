/*
 * Hands the game's events to the analytics kit, with or without the prefix, and folds a store
 * order into one purchase event.
 */
#include "app/online_manager.h"

void OnlineManager::LogEvent(const QString& name, const AnalyticsParameters& parameters) {
  Analytics::LogEvent("PelmoraV2Events_" + name, parameters);
}

void OnlineManager::LogEventWithoutPrefix(const QString& name,
                                          const AnalyticsParameters& parameters) {
  Analytics::LogEvent(name, parameters);
}

void OnlineManager::LogPurchase(const QString& transactionId, const std::vector<CartItem>& cart) {
  // Money is summed in millionths, so that 2 x 0.99 + 4.99 is exactly 6.97.
  constexpr double kMicros = 1e6;
  CartItem first;
  QString currency;
  qint64 micros = 0;
  qint64 quantity = 0;
  for (const CartItem& item : cart) {
    // While nothing has been counted, the current line supplies the product's id and name for the
    // whole order.
    if (quantity == 0) first = item;
    // Each unit price is rounded before it is multiplied: 0.99 becomes 990000, and twice that plus
    // 4990000 is 6970000.
    micros += std::llround(item.localizedPrice * kMicros) * item.quantity;
    quantity += item.quantity;
    // The last line's currency stands for the order, so the cart's lines must share one currency.
    currency = item.isoCurrencyCode;
  }
  // Both value and price carry the order's total, not a unit price.
  Analytics::LogEvent("in_app_purchase", {{"transaction_id", transactionId},
                                          {"product_id", first.productId},
                                          {"product_name", first.localizedTitle},
                                          {"quantity", quantity},
                                          {"value", micros / kMicros},
                                          {"price", micros / kMicros},
                                          {"currency", currency},
                                          {"source", "client"}});
}
