#pragma once

#include <string>

#include "server/base/json.h"

namespace server {

class Player;
struct Services;

// Match calls are retried and name no match, so they are tied together by the player's latest paid
// entry: one fee, then one result, then one advertisement's reward.
struct Entry {
  enum class Result { kOpen, kWon, kLost };

  static Entry Of(const Player& player);
  void Save(Player& player) const;

  std::string tierId;  // Empty before the first entry.
  std::int64_t lastAttempt = 0;
  Result result = Result::kOpen;
  std::int64_t adReward = 0;
};

inline constexpr int kNoSuchEntry = 214;

// For a player who goes looking for another match: the next EnterGame is no retry, however soon.
void EndEntryRetries(Services& services, const std::string& uid);

}  // namespace server
