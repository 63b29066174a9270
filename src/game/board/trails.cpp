/*
 * Works out which pawns a card could move and the places each would pass, reading the board
 * without changing it. GetTrailRequest folds the card's options into one request, and BuildTrails
 * turns that into one trail for each candidate pawn, with a further one for a pawn that may come
 * out.
 */
#include "game/board/trails.h"

#include <cstdlib>

#include "game/rules/card_rules.h"
#include "game/rules/moves.h"

namespace {

PawnTrail BuildPawnTrail(const rules::Board& board, int seat, rules::PawnId pawn,
                         TrailRequest request) {
  PawnTrail trail{.pawn = pawn};
  const int length = std::abs(request.steps);
  for (int step = 1; step <= length; ++step) {
    // Each step is counted from where the pawn stands now, so a request of -4 asks for -1, -2, -3
    // and -4.
    const int place = rules::GetExpectedPlace(board, pawn, request.steps > 0 ? step : -step, seat);
    trail.places.push_back(place);
    // An ordinary walk kills only where it ends, and no walk kills off the ring.
    const bool kills = (request.isComplexKing || step == length) && rules::OnRing(place);
    if (kills && board.PawnOn(rules::CellAt(pawn.seat, place))) trail.killPlaces.push_back(place);
  }
  return trail;
}

}  // namespace

TrailRequest GetTrailRequest(rules::Card card, bool complex) {
  using Kind = rules::Option::Kind;
  TrailRequest request;
  for (const auto [kind, steps] : rules::OptionsOf(card, complex)) {
    // A later walk replaces an earlier one, so the order of the options matters; an option without
    // steps leaves the number alone.
    if (steps != 0) request.steps = steps;
    request.activate |= kind == Kind::BringOut;
    request.isFive |= kind == Kind::WalkAny;
  }
  request.isComplexKing = request.steps == rules::kSweepSteps;
  return request;
}

std::vector<PawnTrail> BuildTrails(const rules::Board& board, int seat, TrailRequest request) {
  std::vector<PawnTrail> trails;
  if (request.steps != 0) {
    for (const rules::PawnId pawn : request.isFive
                                        ? rules::FiveCandidates(board, seat)
                                        : rules::MovablePawns(board, seat, request.steps)) {
      trails.push_back(BuildPawnTrail(board, seat, pawn, request));
    }
  }
  if (const auto pawn = rules::PawnToBringOut(board, seat); pawn && request.activate) {
    trails.push_back({.pawn = *pawn, .places = {rules::kStartPlace}});
  }
  return trails;
}
