#pragma once

#include <optional>

class Player;

// The table's seats as this device shows them.
namespace TableSeats {

// The seat that is played on this device; null for a spectator.
const Player* Local();
// Nothing for a number that is no seat of this table.
std::optional<int> ScreenSeatOf(int seat);

}  // namespace TableSeats
