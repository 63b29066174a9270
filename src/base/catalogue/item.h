#pragma once

#include <vector>

#include "framework/library/j_date_time.h"
#include "game/looks/stats.h"

// What the server tunes of a cosmetic. Its art is the record with the same id in Unlockables.
struct Item {
  enum class CurrencyTypes { Coin, Gem, IAP, MiniGameCurrency };

  QString Id;
  bool Active = true;
  int Duration = 7;  // Days of rental; -1 is permanent.
  int Index = 0;
  bool IsDefault = false;
  qint64 Price = 0;
  std::vector<QString> Names;
  bool IsTimed = false;
  JDateTime TimeStart;
  JDateTime TimeEnd;
  bool IsComingSoon = false;
  bool IsEventOnly = false;
  bool IsExchangeOnly = false;
  bool IsSeasonPassOnly = false;
  bool IsSpecial = false;
  CurrencyTypes CurrencyType = CurrencyTypes::Coin;
  bool IsTest = false;
  QString MinTestVersion;

  bool IsPermanent() const { return Duration == -1; }
  // Offered to everybody, or a test item that this version of the app may see.
  bool IsActive() const;

  RECORD(Item, Id, Active, Duration, Index, IsDefault, Price, Names, IsTimed, TimeStart, TimeEnd,
         IsComingSoon, IsEventOnly, IsExchangeOnly, IsSeasonPassOnly, IsSpecial, CurrencyType,
         IsTest, MinTestVersion)
};

// The catalogue's cosmetics, by kind.
struct ItemData {
  std::vector<Item> Battlegrounds;
  std::vector<Item> Cardbacks;
  std::vector<Item> Characters;
  std::vector<Item> Marbles;
  std::vector<Item> Gifts;
  std::vector<Item> Bubbles;
  std::vector<Item> FontColors;
  std::vector<Item> Frames;

  // Empty for a kind without a list.
  const std::vector<Item>& OfKind(Stats::Type kind) const;
  const Item* FindItemWithId(const QString& id) const;
  const Item* FindItemWithId(const QString& id, Stats::Type kind) const;

  RECORD(ItemData, Battlegrounds, Cardbacks, Characters, Marbles, Gifts, Bubbles, FontColors,
         Frames)
};
