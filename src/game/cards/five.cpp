#include "game/cards/five.h"

#include <algorithm>

#include "game/board/pawn.h"
#include "game/game_manager.h"
#include "game/seats/player.h"

namespace {

std::vector<Pawn*> Candidates() {
  const int mover = GameManager::CurrentPlayer()->localIndex;
  return Pawn::Of(rules::FiveCandidates(GameManager::Instance()->board(), mover));
}

bool CanSelectFive(const Pawn* pawn) {
  const std::vector<Pawn*> candidates = Candidates();
  return std::ranges::find(candidates, pawn) != candidates.end();
}

}  // namespace

void Five::Activate() { WalkOneOf(Candidates(), CanSelectFive); }
