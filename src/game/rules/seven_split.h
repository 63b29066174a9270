#pragma once

#include <vector>

#include "game/rules/board.h"

namespace rules {

// A pawn that may take the first share of a Seven, and the least it must then walk.
struct SevenCandidate {
  PawnId pawn;
  int minSteps = 0;

  bool operator==(const SevenCandidate&) const = default;
};

// Empty when `seat` cannot play a Seven. When the seat's last pawn gets home with steps to spare,
// the only candidate is a pawn of the partner that can walk the rest.
//
// The search is an estimate that players have learnt to live with: it misses a few splits. The
// least share of a candidate always leaves a rest that some pawn can walk.
std::vector<SevenCandidate> SevenCandidates(const Board& board, int seat);

}  // namespace rules
