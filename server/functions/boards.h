#pragma once

#include <string>
#include <vector>

#include "server/base/json.h"

namespace server {

class Player;
struct MatchCount;
struct Services;

// The boards that players read under "Leaderboards_V2": one row per player, [score, name,
// avatar], with minus the score as its priority, so that the best rows come first.
class Boards {
 public:
  static constexpr const char* kRoot = "Leaderboards_V2";
  // Priorities are compared as doubles, which hold whole numbers exactly up to this.
  static constexpr std::int64_t kWidestScore = std::int64_t{1} << 53;

  explicit Boards(Services& services) : services_(services) {}

  std::int64_t ScoreOf(const std::string& board, const std::string& uid) const;
  // Writes the player's row with their name and avatar as they are now. A score of 0 or less
  // takes the row away.
  void Put(const std::string& board, const Player& player, std::int64_t score);
  void Add(const std::string& board, const Player& player, std::int64_t amount);
  // The first `count` players of the board, best first, as the clients' query has them.
  std::vector<std::string> Leaders(const std::string& board, std::size_t count) const;

 private:
  Services& services_;
};

// Books a finished paid match for a player who was seated in it: the weekly and all-time boards,
// and the board of the running event whose table it was, for one registered in it.
void BookMatchScores(Services& services, Player& player, const MatchCount& count);

// The event that owns the tier, or null.
Json EventOfTier(const Services& services, const std::string& tierId);
// Whether the event exists for the app of this version: between its "MinVersion" and
// "MaxVersion", both included, compared part by part as the app compares them, where "1.2" comes
// before "1.2.0". A version or a bound that is not two to four whole numbers is outside.
bool IsForVersion(const Json& event, const std::string& appVersion);
// Refuses a seat at an event's table to one who is not registered, to an app outside the event's
// versions, or while it is not running.
void CheckEventSeat(const Services& services, const Player& player, const std::string& tierId,
                    const std::string& appVersion);

}  // namespace server
