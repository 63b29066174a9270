#include "game/cards/j_card.h"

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

bool J_Card::CanSelectJPawn(const Pawn* pawn) const {
  const auto first = pawn1_ ? std::optional(pawn1_->id()) : std::nullopt;
  return owner() && rules::IsSwapPick(GameManager::Instance()->board(), owner()->localIndex, first,
                                      pawn->id());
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
  if (pawn) pawn->MarkForSwap(true);
}

// Both cells change hands before either pawn lands, so neither kills the other.
void J_Card::Swap(Pawn* first, Pawn* second) {
  MatchEvents::CardMessageHidden.Raise();
  const rules::PawnPlace firstPlace = first->pawnPlace();
  first->Teleport(second->pawnPlace());
  second->Teleport(firstPlace);
  first->ShowSwapped();
  second->ShowSwapped();

  if (owner()->mine()) MatchEvents::Counted.Raise(MatchCounter::MarbleSwitcher);
  MatchEvents::NoticeShown.Raise(ActionNotice::Swap);
  EndActive();
}
