#pragma once

#include <array>
#include <optional>
#include <span>

#include "game/rules/legal_moves.h"

namespace rules {

// How a seat that nobody plays picks its turn from the ways that the rules list: each way is
// scored whole, card, option and pawns together, and one is played through. `turnCount` picks the
// card that a red Queen takes blind.
class TurnChoice {
 public:
  TurnChoice(const rules::Decision& decision, int turnCount)
      : decision_(decision), turnCount_(turnCount) {}

  // The bot's best way to play a card of the hand; none when no card can do anything. Among equal
  // scores it takes the first card of the hand, its first option, and the pawns that come first
  // in board order.
  std::optional<rules::Choice> Best() const;
  // The card that the bot throws when it must, or when none can play.
  int Worst() const;
  // The whole turn that the bot plays: its best way, or else the throw of its worst card.
  rules::Action Chosen() const;
  // What is played for a player whose time has run out: the first card that can play, with its
  // first option, its first pawns and its shortest share.
  std::optional<rules::Choice> First() const;

  // The same, among the ways of playing `card` that are still open once some picks are made.
  std::optional<rules::Choice> BestOf(std::span<const rules::Choice> open, rules::Card card) const;
  std::optional<rules::Choice> FirstOf(std::span<const rules::Choice> open) const;

 private:
  class Weights;
  struct Scored {
    std::optional<rules::Choice> choice;
    std::array<int, 10> key{};
  };

  std::vector<rules::Choice> ChoicesOf(int handIndex) const;
  // Keeps in `best` the best of `choices`, ways of playing `card`.
  void Keep(Scored& best, const Weights& weights, std::span<const rules::Choice> choices,
            rules::Card card, int cardScore) const;
  // A red Queen takes the card that the turn count points at, and no other.
  bool TakesBlind(const rules::Choice& choice) const;

  const rules::Decision& decision_;
  const int turnCount_;
};

}  // namespace rules
