/*
 * Measures how far a pawn gets before something stops it, and converts between walks and local
 * places. One step-by-step loop does the measuring, and its two callers differ in where they look
 * for the base's own pawns: on the board or in a supplied list.
 */
#include "game/rules/moves.h"

#include <algorithm>
#include <cstdlib>

#include "game/rules/card.h"

namespace rules {
namespace {

// What the walker's own base puts in its way on one cell.
enum class Obstacle { None, LastStep, Wall };

// The walk that `CanMove` and `CanMoveIf` share. `ownPawnAt` judges a local place.
int Walk(const Board& board, PawnId pawn, int steps, int mover, const auto& ownPawnAt) {
  int place = board[pawn] == IN_BASE ? kStartPlace : board[pawn];
  bool passedOne = false;
  for (int made = 0; made < std::abs(steps); ++made) {
    if (ShouldBeReached(pawn.seat, place, steps, mover)) {
      ++place;
      // A blocked lane step is not counted: from place 77 a walk of 7 makes 78 and 79, then
      // returns 2.
      if (place > kLastPlace || ownPawnAt(place) != Obstacle::None) return made;
      continue;
    }
    // Backward walks and an opponent's card cannot move a pawn that is in its lane.
    if (InLane(place)) return made;

    place = WrapCell(place + (steps > 0 ? 1 : -1));
    if (const Obstacle own = ownPawnAt(place); own != Obstacle::None) {
      // Landing on an own pawn counts as a step but ends the walk, so `CanWalk` accepts it just as
      // the final step.
      return own == Obstacle::Wall ? made : made + 1;
    }
    const std::optional<PawnId> other = board.PawnOn(CellAt(pawn.seat, place));
    if (!other || other->seat == pawn.seat) continue;
    if (board[*other] == kStartPlace) return made;
    if (steps == kSweepSteps) continue;
    if (passedOne || ShouldBeReached(pawn.seat, place, steps, mover)) return made + 1;
    passedOne = true;
  }
  return std::abs(steps);
}

}  // namespace

bool ShouldBeReached(int seat, int from, int steps, int mover) {
  return steps > 0 && (InLane(from) || from == kTargetPlace) && SameTeam(seat, mover);
}

int CanMove(const Board& board, PawnId pawn, int steps, int mover) {
  return Walk(board, pawn, steps, mover, [&](int place) {
    if (!board.SeatHolds(pawn.seat, place)) return Obstacle::None;
    return place == kStartPlace ? Obstacle::Wall : Obstacle::LastStep;
  });
}

bool CanWalk(const Board& board, PawnId pawn, int steps, int mover) {
  return CanMove(board, pawn, steps, mover) == std::abs(steps);
}

int CanMoveIf(const Board& board, PawnId pawn, int steps, int mover,
              std::span<const PawnPlace> ownPlaces) {
  return Walk(board, pawn, steps, mover, [&](int place) {
    // The comparison includes `reached`, which keeps lane cell 0 apart from ring cell 0.
    const bool taken =
        std::ranges::find(ownPlaces, GetGlobalPlaceAt(pawn.seat, place)) != ownPlaces.end();
    return taken ? Obstacle::LastStep : Obstacle::None;
  });
}

int GetExpectedPlace(const Board& board, PawnId pawn, int steps, int mover) {
  const int place = board[pawn] + steps;
  // From place 74, three steps end at 77 in the lane for the pawn's own team, but at ring place 1
  // for an opponent.
  return steps > 0 && SameTeam(pawn.seat, mover) ? place : WrapCell(place);
}

std::optional<int> StepsBetween(int from, int to) {
  if (InLane(from) && !InLane(to)) return std::nullopt;
  const int forward = InLane(to) ? to - from : WrapCell(to - from);
  if (forward >= 1 && forward <= kSweepSteps) return forward;
  // A walk back by `kFour` shows up here as the rest of the ring forwards.
  if (OnRing(to) && forward == kRingCells - kFour) return -kFour;
  return std::nullopt;
}

}  // namespace rules
