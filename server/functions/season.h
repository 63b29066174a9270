#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "server/base/json.h"

namespace server {

class Player;
struct Services;

// What one seat did in one match, as the room counted it from its own record of the turns.
struct SeatTally {
  int enemyKills = 0;     // Pawns of the other team sent home.
  int friendlyKills = 0;  // The partner's pawns sent home.
  int swaps = 0;          // Jacks that changed places with another seat's pawn.
  int burns = 0;          // Tens that made the next seat discard, and Queens that took its card.
  int ruins = 0;          // Fives that walked an opponent's pawn past its lane.
  std::array<int, 14> cardsPlayed{};  // By value, 1 to 13; forced discards are not played.
};

// One player's match as it ended, for whatever counts matches.
struct MatchCount {
  SeatTally tally;
  bool friendly = false;
  bool quick = false;
  bool won = false;
  std::string tierId;         // Empty for a friendly match.
  std::int64_t coinsWon = 0;  // The table's prize, when it was won.
};

// What a match adds to a mission's count, by the mission's criterion; nothing when friendly.
std::int64_t MatchAmount(const MatchCount& count, const std::string& criterion, int cardValue);

// Books what a match counts for the season's missions, its experience and the challenge pass,
// in the running transaction, and returns a notice of each mission that it moved on.
std::vector<Json> CountForSeason(Player& player, const MatchCount& count);
// Tells the player's devices of each mission that moved on, once its transaction is done.
void SendNotices(Services& services, const std::string& uid, const std::vector<Json>& notices);

// Counts `amount` of an action that the server has just seen the player take (a like, a comment,
// coins spent) for today's and this week's missions of any of `criteria`, in the running
// transaction; the notices go once it has committed.
void CountAction(Player& player, std::initializer_list<std::string_view> criteria,
                 std::int64_t amount = 1);

}  // namespace server
