#pragma once

#include "game/cards/card.h"
#include "game/rules/turns.h"

// A card that offers a choice. It fills its owner's option list, one slot per option, and asks
// only when more than one of them is available.
class OptionCard : public Card {
 public:
  bool CanActivate() override;

 protected:
  OptionCard(rules::Card face, rules::PlayerState choosing) : Card(face), choosing_(choosing) {}

 private:
  void Activate() override;
  void Run(int slot, rules::Option option);
  void ActivatePawn();
  void MakeNextSeatDiscard();

  const rules::PlayerState choosing_;
};

class Ace : public OptionCard {
 public:
  explicit Ace(rules::Card face) : OptionCard(face, rules::PlayerState::SelectWhatToDoWithAce) {}
};

class Ten : public OptionCard {
 public:
  explicit Ten(rules::Card face) : OptionCard(face, rules::PlayerState::SelectWhatToDoWithTen) {}
};

class King : public OptionCard {
 public:
  explicit King(rules::Card face) : OptionCard(face, rules::PlayerState::SelectWhatToDoWithKing) {}
};

// Runs the only option in `seat`'s list; false when there are several to choose from.
bool RunLoneOption(Player& seat);
