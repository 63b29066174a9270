#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"

class BotScores;
class Card;
class Pawn;
class Player;

// Makes the decisions of a seat that the computer plays, one a call.
class AIPlayer : public Component {
 public:
  explicit AIPlayer(Player& player) : player_(player) {}

  void Tick();

  // Takes the first thing that works. It also plays for a human whose time has run out.
  static void DefaultAI(Player& player);
  // Ends a turn that has been left without cards for a while; true if it did.
  static bool EndTurnIfHandIsEmpty(Player& player);
  static void ForgetEmptyHand() { emptyHandSince_.reset(); }

 private:
  BotScores Scores() const;
  std::vector<int> AssignHandCardScores() const;
  int CardScore(const Card& card, const BotScores& scores) const;
  int GetBestOption(const std::vector<int>& cardScores) const;
  int GetWorstOption(const std::vector<int>& cardScores) const;
  void PlayCard();
  void PickPawn();
  void ChooseOption();
  std::vector<int> AssignSelectOptionScores() const;
  std::vector<int> SevenOptionScores() const;

  static inline std::optional<double> emptyHandSince_;

  Player& player_;
};
