#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/rules/action.h"
#include "game/rules/board.h"
#include "game/rules/card.h"
#include "game/rules/turns.h"

namespace rules {

struct Table;

// What a seat holds and sees when it must decide: the table from its own device, or the room's.
struct Decision {
  const Board& board;
  int seat = 0;
  std::span<const Card> hand;
  PlayerState state = PlayerState::Playing;  // Playing, or Discarding when a Ten forces it.
  int nextHandSize = 0;
  bool complex = false;
};

// Every action that the seat may send, each once: what each card can do in each of its modes
// when one of them can do anything, and otherwise a throw of any card. Moves name the seats whose
// pawns walk, in the order that they walk, each with its places after the whole turn.
std::vector<Action> LegalActions(const Decision& decision);
std::vector<Action> LegalActions(const Table& table);

// What the seat on turn decides on; it refers to the table, which must outlive it.
Decision DecisionOnTurn(const Table& table);

// The actions of one card of the hand, none when it can do nothing.
std::vector<Action> CardActions(const Decision& decision, int handIndex);

// One way for the player to reach an action: the option's slot in `OptionsOf` order, then the
// pawns in the order that they move or are picked. An action that two ways reach is listed once
// for each: a swap with either of its pawns picked first, a Seven split by each way that the card
// offers it.
struct Choice {
  Action action;
  int slot = 0;
  std::optional<PawnId> first;   // None when no pawn moves.
  int share = 0;                 // The steps of `first`: a Seven's first share, or the walk.
  std::optional<PawnId> second;  // The other pawn of a swap, or the one that walks a Seven's rest.

  bool operator==(const Choice&) const = default;
};

// The ways to play one card of the hand, in the order that its options and pawns are offered.
std::vector<Choice> CardChoices(const Decision& decision, int handIndex);

// Whether `action` does what one of `legal` does: the same card, the same kind of turn and the
// same table after it. A swap may name its two seats in either order.
bool IsAmong(const Action& action, std::span<const Action> legal, const Board& board, Card card);

}  // namespace rules
