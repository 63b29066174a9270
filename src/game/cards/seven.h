#pragma once

#include "game/cards/card.h"

// Seven steps, split over at most two pawns: the first takes the amount that the player chooses,
// and a second the rest.
class Seven : public Card {
 public:
  using Card::Card;

  // The pawn for which the amount is being chosen.
  rules::PawnId selectedPawn() const { return selectedPawn_; }

 private:
  void Activate() override;
  void WalkLonePawn(Pawn* pawn);
  void ShowSevenUIOptions(Pawn* pawn);
  void MoveSeven(int amount, Pawn* pawn);
  void WalkTheRest(Pawn* movedPawn, int amount);

  rules::PawnId selectedPawn_;
};
