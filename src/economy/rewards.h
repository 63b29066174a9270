#pragma once

#include <vector>

#include "base/catalogue/reward_item.h"
#include "game/looks/stats.h"

enum class GenericRewardType {
  Coins,
  Voice,
  Item,
  Gem,
  Shards,
  Box,
  RemoveAds,
  ResourcesSprite,
  MiniGameCurrency,
  NoAds,
  SeasonPass,
};

// A line of a grant, read into the form that the reward tiles and the reveal show.
struct Reward {
  QString Id = {};  // As received; the picture's name for a ResourcesSprite.
  int Amount = 0;   // For an item the days, -1 meaning permanent.
  GenericRewardType RewardType = GenericRewardType::Coins;
  const Stats* ItemStats = nullptr;  // Null also for an item that the app does not know.
  Stats::Type StatsType = Stats::Type::Battleground;
  ::ShardType ShardType = ::ShardType::Battlegrounds;
  int graphicIndex = 0;  // Of a box: 0 normal, 1 rare, 2 legendary.
};

// Reads a grant of the server, ignoring case and skipping what it does not understand, and puts its
// cosmetics into the inventory. The wallet is left alone: it follows the player's statistics.
std::vector<Reward> ConsumeRewardItems(const std::vector<RewardItem>& items);
std::vector<Reward> ConsumeRewardItems(const RewardItemsInfo& info);
// The same reading for display alone, of a grant whose inventory has come with it.
std::vector<Reward> ReadRewardItems(const std::vector<RewardItem>& items);

// The stricter readings of the catalogue's offers: exact case, no ids, and no effect.
std::vector<Reward> ReadOfferRewards(const std::vector<RewardItem>& items);
std::vector<Reward> ReadFirstTimeOfferRewards(const std::vector<RewardItem>& items);

// Whether lines with this id can be added up.
bool IsCurrency(const QString& id);
