#include "kits/store/order_book.h"

#include "engine/files.h"

namespace {

constexpr auto kFile = "store/orders.json";
constexpr qint64 kCentsPerUnit = 100;

}  // namespace

OrderBook::OrderBook() {
  if (!DataFolder::IsOpen()) return;
  if (const auto bytes = ReadFile(DataFolder::Path(kFile))) {
    orders_ = FromJsonText<std::vector<StoreOrder>>(*bytes).value_or(orders_);
  }
}

void OrderBook::Add(const StoreOrder& order) {
  Remove(order.transactionId);
  orders_.push_back(order);
  Save();
}

void OrderBook::Remove(const QString& transactionId) {
  const auto end = std::remove_if(orders_.begin(), orders_.end(), [&](const StoreOrder& order) {
    return order.transactionId == transactionId;
  });
  if (end == orders_.end()) return;
  orders_.erase(end, orders_.end());
  Save();
}

std::vector<StoreOrder> OrderBook::Paid() const {
  std::vector<StoreOrder> paid;
  std::copy_if(orders_.begin(), orders_.end(), std::back_inserter(paid),
               [](const StoreOrder& order) { return order.paid; });
  return paid;
}

std::vector<StoreOrder> OrderBook::Waiting() const {
  std::vector<StoreOrder> waiting;
  std::copy_if(orders_.begin(), orders_.end(), std::back_inserter(waiting),
               [](const StoreOrder& order) { return !order.paid; });
  return waiting;
}

void OrderBook::Replace(const std::vector<StoreOrder>& orders) {
  orders_ = orders;
  Save();
}

void OrderBook::Save() const {
  if (DataFolder::IsOpen())
    ReplaceFile(DataFolder::Path(kFile), JsonText(ToJson(orders_)).toUtf8());
}

QString CentsText(qint64 cents, bool trimmed) {
  QString text =
      QString("%1.%2").arg(cents / kCentsPerUnit).arg(cents % kCentsPerUnit, 2, 10, QChar('0'));
  if (!trimmed) return text;
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  return text;
}

QString StoreProduct::LocalizedPrice(bool trimmed) const { return CentsText(priceCents, trimmed); }

Json StoreOrder::Details() const {
  return {{"transaction_id", transactionId.toStdString()},
          {"product_id", productId.toStdString()},
          {"purchase_time", purchaseTime},
          {"store", "desktop"}};
}
