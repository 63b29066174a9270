#pragma once

#include <vector>

#include "base/catalogue/active_window.h"
#include "game/looks/stats.h"

// An item that can be had for shards of one type.
struct ExchangeListing {
  ShardType Type = ShardType::Battlegrounds;
  int Price = 0;
  QString ItemId;
  QString Id;
  RECORD(ExchangeListing, Type, Price, ItemId, Id)
};

// The shard exchange of one period.
struct ExchangeData {
  using ShardType = ::ShardType;

  std::vector<ExchangeListing> Listings;
  JDateTime StartDate;
  JDateTime EndDate;

  bool IsActive() const { return IsNowBetween(StartDate, EndDate); }

  RECORD(ExchangeData, Listings, StartDate, EndDate)
};
