#pragma once

#include <algorithm>

#include "game/rules/action.h"
#include "game/rules/moves.h"

// Actions as a player would name them: "walk seat 0's pawn six", "seven split 3+4", "swap with
// seat 1's pawn". Each is what a device sends: the seats whose pawns moved, with their new places.
namespace rules {

inline Action FromHand(int handIndex, Action action) {
  action.handIndex = handIndex;
  return action;
}

// A card played without moving a pawn: thrown unused, or making the next seat discard, or taking
// the next seat's card at `otherCardIndex`.
inline Action Unmoved(MovementMessageType type, int seat = 0, int otherCardIndex = 0) {
  return {.type = type, .otherCardIndex = otherCardIndex, .blocks = {{seat}}};
}
inline Action Throw(int handIndex, int seat = 0) {
  return FromHand(handIndex, Unmoved(MovementMessageType::Discard, seat));
}

// One pawn after another, each walking for `mover` on the board that the one before left.
inline Action Walks(Board board, std::initializer_list<std::pair<PawnId, int>> walks,
                    int mover = 0) {
  Action action{.type = MovementMessageType::Move};
  for (const auto& [pawn, steps] : walks) {
    board[pawn] = GetExpectedPlace(board, pawn, steps, mover);
    auto block = std::ranges::find(action.blocks, pawn.seat, &Action::Block::seat);
    if (block == action.blocks.end()) block = action.blocks.insert(block, {pawn.seat});
    block->places = board.places[pawn.seat];
  }
  return action;
}
inline Action Walk(const Board& board, PawnId pawn, int steps, int mover = 0) {
  return Walks(board, {{pawn, steps}}, mover);
}
// "seven split 3+4" is `SevenSplit(board, a, 3, b)`.
inline Action SevenSplit(const Board& board, PawnId first, int share, PawnId second,
                         int mover = 0) {
  return Walks(board, {{first, share}, {second, kSeven - share}}, mover);
}

inline Action BringOut(Board board, PawnId pawn) {
  board[pawn] = kStartPlace;
  return {.type = MovementMessageType::Teleport, .blocks = {{pawn.seat, board.places[pawn.seat]}}};
}

// The Jack: `own` goes where `other` stands, and `other` where `own` stood.
inline Action JackSwap(Board board, PawnId own, PawnId other) {
  const int ownCell = CellAt(own.seat, board[own]);
  board[own] = PlaceAt(own.seat, CellAt(other.seat, board[other]));
  board[other] = PlaceAt(other.seat, ownCell);
  return {.type = MovementMessageType::Teleport,
          .blocks = {{own.seat, board.places[own.seat]}, {other.seat, board.places[other.seat]}}};
}

}  // namespace rules
