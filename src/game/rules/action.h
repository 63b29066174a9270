#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/rules/board.h"
#include "game/rules/card.h"

namespace rules {

// What a turn did. These numbers travel in the action list.
enum class MovementMessageType {
  None,
  Move,                 // Pawns walked.
  Teleport,             // A pawn was brought out, or two were swapped.
  Discard,              // The card was thrown without effect.
  DiscardFromOpponent,  // The next seat must discard.
  DiscardQueen,         // A card of the next seat was thrown, and that seat loses its turn.
};

std::string_view NameOf(MovementMessageType type);

// The outcome of one turn, as it travels between devices: the seats whose pawns moved, with their
// places once the whole turn is over. A victim of another seat is not named; every receiver finds
// the kills itself.
struct Action {
  struct Block {
    int seat = 0;
    Places places = kAllInBase;

    bool operator==(const Block&) const = default;
  };

  int handIndex = 0;
  MovementMessageType type = MovementMessageType::None;
  int otherCardIndex = 0;     // The next seat's card, for `DiscardQueen`.
  std::vector<Block> blocks;  // One or two.

  bool MovesPawns() const {
    return type == MovementMessageType::Move || type == MovementMessageType::Teleport;
  }

  bool operator==(const Action&) const = default;
};

// [hand index, type, (the Queen's pick), seat, four places, (a second seat, four places)].
std::vector<int> Encode(const Action& action);

// None for a list of the wrong length, or with an impossible index, seat or place.
std::optional<Action> Decode(std::span<const int> list);

// Whether the action can be played out on this table: `hand` holds the card with `deckIndex` at
// the hand index, the next seat has the card that is asked of it, and the pawns can get to their
// places. Whether the card allows the move is for `LegalActions` to say.
bool Fits(const Action& action, int deckIndex, std::span<const Card> hand, int nextHandSize,
          const Board& board);

// The board after an action that fits it, with the kills that the action implies.
Board AfterAction(const Board& board, const Action& action, Card card);

// The pawns that were out and that `AfterAction` sends home, seat by seat.
PawnIds Victims(const Board& board, const Action& action, Card card);

}  // namespace rules
