#include "game/cards/j_card.h"

#include <algorithm>

#include "game/board/pawn.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/seats/player.h"

void J_Card::Cancel() {
  Card::Cancel();
  SetFirstPick(nullptr);
}

void J_Card::Activate() {
  if (!Swaps()) return Card::Activate();
  AskForPawn();
}

void J_Card::AskForPawn() {
  owner()->SelectPawn(Bind([this](Pawn* pawn) { SwitchPawns(pawn); }),
                      [this](const Pawn* pawn) { return CanSelectJPawn(pawn); });
}

// The first pick is any pawn of a listed swap; the second, the first again to take it back, or a
// pawn that the rules let it swap with.
bool J_Card::CanSelectJPawn(const Pawn* pawn) const {
  const std::vector<Pawn*> pawns = NextPawns();
  return pawn == pawn1_ || std::ranges::find(pawns, pawn) != pawns.end();
}

void J_Card::SwitchPawns(Pawn* pawn) {
  Pawn* first = pawn1_;
  SetFirstPick(first ? nullptr : pawn);
  if (first && first != pawn) {
    Swap(first, pawn);
  } else {
    AskForPawn();
  }
}

void J_Card::SetFirstPick(Pawn* pawn) {
  if (pawn1_) pawn1_->MarkForSwap(false);
  pawn1_ = pawn;
  picks().pawns.clear();
  if (pawn) pawn->MarkForSwap(true);
  if (pawn) picks().pawns.push_back(pawn->id());
}

// Both cells change hands before either pawn lands, so neither kills the other.
void J_Card::Swap(Pawn* first, Pawn* second) {
  MatchEvents::CardMessageHidden.Raise();
  picks().pawns = {first->id(), second->id()};
  const std::vector<Pawn*> victims = Pawn::VictimsOf(Played());
  const rules::PawnPlace firstPlace = first->pawnPlace();
  first->Teleport(second->pawnPlace(), victims);
  second->Teleport(firstPlace, victims);
  first->ShowSwapped();
  second->ShowSwapped();

  if (owner()->mine()) MatchEvents::Counted.Raise(MatchCounter::MarbleSwitcher);
  MatchEvents::NoticeShown.Raise(ActionNotice::Swap);
  EndActive();
}
