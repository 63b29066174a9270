#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/rules/board.h"
#include "game/rules/card.h"

// What the cards can do. `seat` plays the card, on the pawns of `Board::MovedSeat`.
namespace rules {

// One thing that a card does.
struct Option {
  enum class Kind {
    Walk,          // One of the mover's pawns walks `steps`.
    BringOut,      // A pawn leaves the base for the start cell.
    WalkAny,       // Anybody's pawn walks five.
    Split,         // Seven steps over one or two pawns.
    Swap,          // One of the mover's pawns changes places with another seat's.
    NextDiscards,  // The next seat must discard on its turn.
    TakeCard,      // A card of the next seat is thrown, and that seat loses its turn.
  };

  Kind kind = Kind::Walk;
  int steps = 0;

  bool operator==(const Option&) const = default;
};

// The card's options in slot order, possible or not.
std::vector<Option> OptionsOf(Card card, bool complex);
bool IsPossible(Option option, const Board& board, int seat, bool nextSeatHasCards);

PawnIds MovablePawns(const Board& board, int seat, int steps);
PawnIds FiveCandidates(const Board& board, int seat);

// The pawn that `BringOut` would place; none with an empty base or an own pawn on the start cell.
std::optional<PawnId> PawnToBringOut(const Board& board, int seat);

// Whether `pawn` may be picked for a swap after `first`. Picking `first` again takes it back.
bool IsSwapPick(const Board& board, int seat, std::optional<PawnId> first, PawnId pawn);

// False for a dead hand, which is thrown whole at the opening of its turn. No message tells of
// that, so every device and the server must come to the same answer.
bool CanStillBeUseful(const Board& board, int seat, std::span<const Card> hand, bool complex);

}  // namespace rules
