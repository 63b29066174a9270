#pragma once

#include "engine/component.h"

class Player;

// Plays a seat that the computer holds: it picks the whole turn at once, and the card plays it
// out.
class AIPlayer : public Component {
 public:
  explicit AIPlayer(Player& player) : player_(player) {}

  void Tick();

  // Takes the first thing that works. It also plays for a human whose time has run out.
  static void DefaultAI(Player& player);
  // Ends a turn that has been left without cards for a while; true if it did. The wait is the
  // seat's, and lasts the turn.
  static bool EndTurnIfHandIsEmpty(Player& player);

 private:
  Player& player_;
};
