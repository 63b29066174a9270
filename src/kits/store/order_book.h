#pragma once

#include <vector>

#include "kits/store/store_kit.h"

// The store's unfinished orders, kept in the data folder so that a payment outlives the app.
class OrderBook {
 public:
  OrderBook();

  void Add(const StoreOrder& order);
  void Remove(const QString& transactionId);
  bool Any() const { return !orders_.empty(); }
  std::vector<StoreOrder> Paid() const;
  std::vector<StoreOrder> Waiting() const;
  void Replace(const std::vector<StoreOrder>& orders);

 private:
  void Save() const;

  std::vector<StoreOrder> orders_;
};

// Whole cents as decimal text: "4.99", or "4.9" and "4" when trimmed as "0.##" does.
QString CentsText(qint64 cents, bool trimmed = false);
