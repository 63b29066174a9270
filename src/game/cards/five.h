#pragma once

#include "game/cards/card.h"

// Walks any seat's pawn five steps.
class Five : public Card {
 public:
  using Card::Card;

 private:
  void Activate() override;
};
