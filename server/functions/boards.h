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

// Books a finished paid match on the weekly and all-time boards of the player who was seated in it.
void CountForBoards(Services& services, const Player& player, const MatchCount& count);

}  // namespace server
