#pragma once

#include <optional>

#include "game/cards/card.h"
#include "game/rules/seven_split.h"

// Seven steps, split over at most two pawns: the first takes the amount that the player chooses,
// and a second the rest.
class Seven : public Card {
 public:
  using Card::Card;

  bool CanActivate() override;

  // The pawn for which the amount is being chosen.
  rules::PawnId selectedPawn() const { return selectedPawn_; }

 private:
  void Activate() override;
  std::optional<int> MinStepsOf(const Pawn* pawn) const;
  void WalkLonePawn(Pawn* pawn);
  void ShowSevenUIOptions(Pawn* pawn);
  void MoveSeven(int amount, Pawn* pawn);
  void WalkTheRest(Pawn* movedPawn);

  std::vector<rules::SevenCandidate> movablePawnsForSeven_;
  rules::PawnId selectedPawn_;
};
