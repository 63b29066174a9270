#pragma once

#include "game/cards/card.h"

// Seven steps, split over at most two pawns: the first takes the amount that the player chooses,
// and a second the rest.
class Seven : public Card {
 public:
  using Card::Card;

 private:
  void Activate() override;
  void ShowSevenUIOptions(Pawn* pawn);
  void MoveSeven(int amount, Pawn* pawn);
};
