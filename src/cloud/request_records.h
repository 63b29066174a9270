#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "framework/library/j_date_time.h"

// The records that the cloud calls send.

// What the local player did in one match.
struct GameStats {
  static constexpr int kCardValues = 13;

  QString GameType;  // Filled in by the call that reports the result.
  int EnemyMarbles = 0;
  int FriendMarbles = 0;
  int MarbleSwitcher = 0;
  int Burner = 0;
  int Ruiner = 0;
  int InGameGift = 0;
  std::vector<int> CardPlayed = std::vector<int>(kCardValues);
  RECORD(GameStats, GameType, EnemyMarbles, FriendMarbles, MarbleSwitcher, Burner, Ruiner,
         InGameGift, CardPlayed)
};

// A purchase as the app store reported it.
struct PurchaseInfo {
  QString ProductId;
  JDateTime TransactionTime;
  float Price = 0;
  QString Receipt;
  QString TransactionId;
  QString OtherPlayerId;
  QString LocalizedPrice;
  QString LocalizedCurrency;
  RECORD(PurchaseInfo, ProductId, TransactionTime, Price, Receipt, TransactionId, OtherPlayerId,
         LocalizedPrice, LocalizedCurrency)
};

enum class PurchaseCategory { Product, Offer, Bundle };

// What a store purchase is for.
struct PurchasePayload {
  QString product_id;
  std::optional<QString> other_player_id;  // Who receives it as a gift.
  std::optional<QString> offer_segment_id;
  std::optional<QString> offer_id;
  std::optional<QString> bundle_id;
  PurchaseCategory category = PurchaseCategory::Product;
  RECORD(PurchasePayload, product_id, other_player_id, offer_segment_id, offer_id, bundle_id,
         category)
};

// An order, for the server's analytics.
struct PurchaseCloudLogData {
  struct Item {
    QString id;
    QString name;
    double price = 0;
    int quantity = 0;
    RECORD(Item, id, name, price, quantity)
  };

  QString currency;
  std::vector<Item> items;
  RECORD(PurchaseCloudLogData, currency, items)
};
