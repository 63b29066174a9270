/*
 * Answers from the current list of players on each call and keeps nothing, so results follow
 * changes of seat.
 */
#include "match_ui/table_seats.h"

#include "game/seats/player.h"

namespace TableSeats {

const Player* Local() {
  for (const Player* seat : Player::All()) {
    if (seat->mine()) return seat;
  }
  return nullptr;
}

std::optional<int> ScreenSeatOf(int seat) {
  const Player* player = Player::At(seat);
  return player ? std::optional(player->localIndex) : std::nullopt;
}

}  // namespace TableSeats
