/*
 * Derives the figures shown for a mystery box from its drops: the range of shards in one roll and
 * the guaranteed gems as a share of the price.
 */
#include "base/catalogue/mystery_box_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/find.h"

int MysteryBoxData::MinShardsAmount() const {
  int least = std::numeric_limits<int>::max();
  for (const auto& drop : RolledDrops) least = std::min(least, drop.MinAmount);
  return least;
}

int MysteryBoxData::MaxShardsAmount() const {
  int most = -1;
  for (const auto& drop : RolledDrops) most = std::max(most, drop.MaxAmount);
  return most;
}

int MysteryBoxData::GemsPercentage() const {
  const auto* gems = FindBy(ExtraDrops, &MysteryBoxItemReward::Id, QStringLiteral("Gems"));
  if (!gems || Price <= 0) return 0;
  // The least amount counts: 25 gems at a price of 200 make 12.5, which rounds to 12.
  const float percent = static_cast<float>(gems->MinAmount) / static_cast<float>(Price) * 100;
  return static_cast<int>(std::lrint(percent));  // Halves go to the even neighbour.
}
