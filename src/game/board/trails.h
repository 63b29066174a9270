#pragma once

#include <vector>

#include "game/rules/board.h"
#include "game/rules/card.h"

// What the preview of a card shows. A card with several options shows its longest walk.
struct TrailRequest {
  int steps = 0;               // Negative for the Four; 0 for no walk.
  bool activate = false;       // A pawn may leave the base.
  bool isComplexKing = false;  // The walk kills on every cell.
  bool isFive = false;         // Any seat's pawn may walk.
};

// Where one pawn would go.
struct PawnTrail {
  rules::PawnId pawn;
  std::vector<int> places;      // The pawn's local places, in walking order.
  std::vector<int> killPlaces;  // Those of them on which it would kill.
};

TrailRequest GetTrailRequest(rules::Card card, bool complex);
std::vector<PawnTrail> BuildTrails(const rules::Board& board, int seat, TrailRequest request);
