#pragma once

#include "game/cards/card.h"

// Swaps one of the mover's pawns with another seat's. A red Jack in complex mode walks instead.
class J_Card : public Card {
 public:
  using Card::Card;

  // The first pick, while the second is open.
  Pawn* pawn1() const { return pawn1_; }

  void Cancel() override;

 private:
  void Activate() override;
  void AskForPawn();
  bool CanSelectJPawn(const Pawn* pawn) const;
  void SwitchPawns(Pawn* pawn);
  void SetFirstPick(Pawn* pawn);
  void Swap(Pawn* first, Pawn* second);

  Weak<Pawn> pawn1_;
};
