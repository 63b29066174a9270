#pragma once

#include <string>

#include "server/base/json.h"

namespace server {

class Player;

// The player's latest paid match, which ties its calls together: the room seats the player and
// charges the fee, the room sees the match end, then the result is booked once and one
// advertisement's reward paid for it. The onboarding match is played on the device, so its result
// is the device's word, taken once per account.
struct Entry {
  enum class Result { kOpen, kWon, kLost };

  static Entry Of(const Player& player);
  void Save(Player& player) const;

  std::string tierId;  // Empty before the first entry.
  std::string roomId;  // Empty for the onboarding match.
  bool paid = false;
  Result result = Result::kOpen;
  bool booked = false;
  std::int64_t adReward = 0;
};

inline constexpr int kNoCoins = 215;
inline constexpr int kNoSuchEntry = 214;

// Refuses a player below the level at which the tier opens.
void CheckTierLevel(const Player& player, const Json& tier);

}  // namespace server
