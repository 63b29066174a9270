#pragma once

#include <array>
#include <string>

#include "game/rules/turns.h"
#include "server/functions/season.h"

namespace server {

// Each seat's kills, swaps, burns, ruins and cards, read from a match's transcript: the board
// before each turn is the one the turn before left.
std::array<SeatTally, rules::kSeats> TallyTranscript(const std::string& transcript);

}  // namespace server
