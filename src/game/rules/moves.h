#pragma once

#include <optional>
#include <span>

#include "game/rules/board.h"

// How far a pawn may walk. `mover` is the seat that plays the card: only a pawn's own team takes it
// into its lane, while an opponent walks it on past the entry.
namespace rules {

// The walk that passes any number of foreign pawns, and kills them all.
inline constexpr int kSweepSteps = 13;

// Whether the next step of a walk of `steps` from local place `from` goes along the lane.
bool ShouldBeReached(int seat, int from, int steps, int mover);

// How many of the |steps| steps the pawn can make; the move is legal when it can make them all.
//  - A pawn on its own start cell can be neither passed nor landed on.
//  - A pawn of the same base can be landed on, which kills it, but not passed.
//  - One foreign pawn can be passed, unless it stands on the way into the lane.
// A pawn in its base is measured from its start cell.
int CanMove(const Board& board, PawnId pawn, int steps, int mover);
bool CanWalk(const Board& board, PawnId pawn, int steps, int mover);

// As `CanMove`, forwards only, with the other pawns of the same base on `ownPlaces` instead.
int CanMoveIf(const Board& board, PawnId pawn, int steps, int mover,
              std::span<const PawnPlace> ownPlaces);

// The local place at the end of a legal walk.
int GetExpectedPlace(const Board& board, PawnId pawn, int steps, int mover);

// The steps of the walk between two local places outside the base; none if no card walks that way.
std::optional<int> StepsBetween(int from, int to);

}  // namespace rules
