#pragma once

#include <QString>
#include <vector>

#include "engine/record.h"

// One line of a grant. For a cosmetic the amount counts days, and -1 means permanent.
struct RewardItem {
  QString Id;
  int Amount = 0;
  RECORD(RewardItem, Id, Amount)
};

// The reply of every claim.
struct RewardItemsInfo {
  std::vector<RewardItem> Items;
  RECORD(RewardItemsInfo, Items)
};

struct MysteryBoxRewardInfo {
  QString MysteryBoxId;
  std::vector<RewardItem> Items;
  RECORD(MysteryBoxRewardInfo, MysteryBoxId, Items)
};
