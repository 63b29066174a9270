#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The season's level curve and what a skip costs along it: the season page draws from these and
// the server books and charges by them. Levels count from 0; experience is never negative.
namespace common {

// Three bands of even levels: 12 levels of 123 experience, 10 of 184, then 246 each.
inline constexpr std::int64_t kSeasonLevelSizes[] = {123, 184, 246};
inline constexpr int kSeasonBandLevels[] = {12, 10};
inline constexpr std::int64_t kSeasonBandTwo = kSeasonLevelSizes[0] * kSeasonBandLevels[0];
inline constexpr std::int64_t kSeasonBandThree =
    kSeasonBandTwo + kSeasonLevelSizes[1] * kSeasonBandLevels[1];
inline constexpr int kSeasonBandThreeLevel = kSeasonBandLevels[0] + kSeasonBandLevels[1];

// Gems a skip costs within each band.
inline constexpr int kSeasonSkipPrices[] = {50, 60, 80};

// Which band this much experience lies in: 0, 1 or 2.
constexpr int SeasonBand(std::int64_t experience) {
  return experience < kSeasonBandTwo ? 0 : experience < kSeasonBandThree ? 1 : 2;
}

// The experience at which the band of this much experience begins.
constexpr std::int64_t SeasonBandStart(std::int64_t experience) {
  constexpr std::int64_t starts[] = {0, kSeasonBandTwo, kSeasonBandThree};
  return starts[SeasonBand(experience)];
}

// The level reached with this much experience.
constexpr int SeasonLevel(std::int64_t experience) {
  experience = std::max<std::int64_t>(experience, 0);
  constexpr int firstLevels[] = {0, kSeasonBandLevels[0], kSeasonBandThreeLevel};
  const int band = SeasonBand(experience);
  const std::int64_t level =
      (experience - SeasonBandStart(experience)) / kSeasonLevelSizes[band] + firstLevels[band];
  return int(std::min<std::int64_t>(level, std::numeric_limits<int>::max()));
}

// The experience at which a level begins.
constexpr std::int64_t SeasonLevelStart(int level) {
  if (level <= kSeasonBandLevels[0]) return kSeasonLevelSizes[0] * std::max(level, 0);
  if (level <= kSeasonBandThreeLevel) {
    return kSeasonBandTwo + kSeasonLevelSizes[1] * (level - kSeasonBandLevels[0]);
  }
  return kSeasonBandThree + kSeasonLevelSizes[2] * (level - kSeasonBandThreeLevel);
}

// The gems that skipping the level under way costs at this much experience.
constexpr int SeasonSkipPrice(std::int64_t experience) {
  return kSeasonSkipPrices[SeasonBand(experience)];
}

}  // namespace common
