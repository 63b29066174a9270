#pragma once

#include "game/cards/card.h"

// Walks twelve. A red Queen in complex mode instead takes a card, unseen, from the next seat, which
// also loses its turn.
class Queen : public Card {
 public:
  // From the Queen's throw until a card can be taken.
  static constexpr double kPickDelay = 0.6;

  using Card::Card;

  // False unless the pick is open and the card is the next seat's.
  bool Take(Card* card);

 private:
  void Activate() override;
  void AnswerFromPlan(const rules::Choice& plan) override;
  void FanOut(const Player& victim) const;
  void StartSelecting();
};
