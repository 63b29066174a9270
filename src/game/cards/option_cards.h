#pragma once

#include "game/cards/card.h"
#include "game/rules/turns.h"

// A card that offers a choice. It fills its owner's option list, one slot per option, and asks
// only when more than one of them is available.
class OptionCard : public Card {
 public:
  bool CanActivate() override;

 protected:
  OptionCard(rules::Card face, bool complex, rules::PlayerState choosing)
      : Card(face, complex), choosing_(choosing) {}

 private:
  void Activate() override;
  void Run(int slot, rules::Option option);
  void ActivatePawn();
  void MakeNextSeatDiscard();

  const rules::PlayerState choosing_;
};

class Ace : public OptionCard {
 public:
  Ace(rules::Card face, bool complex)
      : OptionCard(face, complex, rules::PlayerState::SelectWhatToDoWithAce) {}
};

class Ten : public OptionCard {
 public:
  Ten(rules::Card face, bool complex)
      : OptionCard(face, complex, rules::PlayerState::SelectWhatToDoWithTen) {}
};

class King : public OptionCard {
 public:
  King(rules::Card face, bool complex)
      : OptionCard(face, complex, rules::PlayerState::SelectWhatToDoWithKing) {}
};

// Runs the only option in `seat`'s list; false when there are several to choose from.
bool RunLoneOption(Player& seat);
