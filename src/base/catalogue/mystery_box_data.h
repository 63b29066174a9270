#pragma once

#include <vector>

#include "game/looks/stats.h"

struct MysteryBoxReward {
  int MinAmount = 0;
  int MaxAmount = 0;
  RECORD(MysteryBoxReward, MinAmount, MaxAmount)
};

struct MysteryBoxShardReward : MysteryBoxReward {
  ShardType Type = ShardType::Battlegrounds;
  float Percentage = 0;
  RECORD_WITH_BASE(MysteryBoxShardReward, MysteryBoxReward, Type, Percentage)
};

struct MysteryBoxItemReward : MysteryBoxReward {
  QString Id;
  RECORD_WITH_BASE(MysteryBoxItemReward, MysteryBoxReward, Id)
};

// A box of the store: a number of shard rolls and some extras.
struct MysteryBoxData {
  QString Id;
  std::vector<QString> Titles;
  int Price = 0;  // Gems.
  int RollsAmount = 0;
  std::vector<MysteryBoxShardReward> RolledDrops;
  std::vector<MysteryBoxItemReward> ExtraDrops;
  int GraphicIndex = 0;
  float FreePercentage = 0;

  // The range of one roll; without drops it is empty, from the largest int down to -1.
  int MinShardsAmount() const;
  int MaxShardsAmount() const;
  // The share of its price that the box is sure to give back in gems.
  int GemsPercentage() const;

  RECORD(MysteryBoxData, Id, Titles, Price, RollsAmount, RolledDrops, ExtraDrops, GraphicIndex,
         FreePercentage)
};
