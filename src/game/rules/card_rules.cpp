/*
 * Maps a card to its options, tells which of them the table allows, and finds the pawns they may
 * use. `IsPossible` mostly asks the same finders that later supply the pawns, so the two answers
 * agree. Throughout, `seat` is the player, and the pawns belong to `MovedSeat`, which is the
 * partner once the player has won. `CanStillBeUseful` stands apart and judges a whole hand without
 * trying its moves.
 */
#include "game/rules/card_rules.h"

#include <algorithm>

#include "game/rules/moves.h"
#include "game/rules/seven_split.h"

namespace rules {
namespace {

// With this many of them home, the partner may soon be moving this seat's pawns.
constexpr int PartnerFinishedPawnsUntilTheyMayTakeOver = 2;

bool IsOwnSwapPawn(const Board& board, int seat, PawnId pawn) {
  return pawn.seat == board.MovedSeat(seat) && OnRing(board[pawn]);
}

bool IsForeignSwapPawn(const Board& board, int seat, PawnId pawn) {
  // Foreign includes the partner's pawns. One on its own start cell cannot be swapped away, while
  // the mover's own pawn may leave from there.
  return pawn.seat != board.MovedSeat(seat) && OnRing(board[pawn]) && board[pawn] != kStartPlace;
}

bool CanSwap(const Board& board, int seat) {
  const PawnIds pawns = board.RingPawns();
  return std::ranges::any_of(pawns, [&](PawnId p) { return IsOwnSwapPawn(board, seat, p); }) &&
         std::ranges::any_of(pawns, [&](PawnId p) { return IsForeignSwapPawn(board, seat, p); });
}

}  // namespace

// The order is part of the result: `CardMoves` numbers its choices by position here and counts
// impossible options too. Reordering or dropping an entry changes those slots.
std::vector<Option> OptionsOf(Card card, bool complex) {
  using enum Option::Kind;
  const Option walk{Walk, card.Steps()};
  const bool complexRed = complex && card.IsRed();
  switch (card.value) {
    case kAce:
      if (complex) return {walk, {BringOut}};
      return {walk, {Walk, 11}, {BringOut}};
    case kFive:
      return {{WalkAny, kFive}};
    case kSeven:
      return {{Split, kSeven}};
    case kTen:
      return {walk, {NextDiscards}};
    case kJack:
      // In the complex game a red Jack walks 11 and a red Queen takes a card; the black ones keep
      // the swap and the walk of 12.
      return {complexRed ? walk : Option{Swap}};
    case kQueen:
      return {complexRed ? Option{TakeCard} : walk};
    case kKing:
      if (complex) return {{BringOut}, walk};
      return {{BringOut}};
    default:
      return {walk};
  }
}

bool IsPossible(Option option, const Board& board, int seat, bool nextSeatHasCards) {
  using enum Option::Kind;
  switch (option.kind) {
    case Walk:
      return !MovablePawns(board, seat, option.steps).empty();
    case BringOut:
      return PawnToBringOut(board, seat).has_value();
    case WalkAny:
      return !FiveCandidates(board, seat).empty();
    case Split:
      return !SevenCandidates(board, seat).empty();
    case Swap:
      return CanSwap(board, seat);
    case NextDiscards:
    case TakeCard:
      return nextSeatHasCards;
  }
  return false;
}

PawnIds MovablePawns(const Board& board, int seat, int steps) {
  PawnIds pawns = board.ActivePawns(board.MovedSeat(seat));
  std::erase_if(pawns, [&](PawnId pawn) { return !CanWalk(board, pawn, steps, seat); });
  return pawns;
}

PawnIds FiveCandidates(const Board& board, int seat) {
  PawnIds pawns = board.RingPawns();
  std::erase_if(pawns, [&](PawnId pawn) {
    // A pawn on its start cell is passed over unless it belongs to the seat being moved.
    const bool sheltered = board[pawn] == kStartPlace && pawn.seat != board.MovedSeat(seat);
    return sheltered || !CanWalk(board, pawn, kFive, seat);
  });
  return pawns;
}

std::optional<PawnId> PawnToBringOut(const Board& board, int seat) {
  const int moved = board.MovedSeat(seat);
  if (board.SeatHolds(moved, kStartPlace)) return std::nullopt;
  // The lowest index wins, so equal boards give the same pawn on every device.
  for (int index = 0; index < kPawnsPerSeat; ++index) {
    if (board.places[moved][index] == IN_BASE) return PawnId{moved, index};
  }
  return std::nullopt;
}

bool IsSwapPick(const Board& board, int seat, std::optional<PawnId> first, PawnId pawn) {
  const bool own = IsOwnSwapPawn(board, seat, pawn);
  const bool foreign = IsForeignSwapPawn(board, seat, pawn);
  if (!first) return own || foreign;
  // Expects `first` to be a valid pick itself. The second pawn must then be of the other kind, in
  // either order.
  return pawn == *first || (IsOwnSwapPawn(board, seat, *first) ? foreign : own);
}

bool CanStillBeUseful(const Board& board, int seat, std::span<const Card> hand, bool complex) {
  const int moved = board.MovedSeat(seat);
  if (!board.NotFinishedPawns(moved).empty()) return true;

  // Past this point the moved seat has only finished pawns and pawns in the base.
  const bool pawnInBase = board.SeatHolds(moved, IN_BASE);
  // Looks at card values and the base alone. A Five or a Ten counts even if no pawn can walk five
  // or the next seat has no cards.
  const auto worksNow = [&](Card card) {
    if (card.value == kAce || card.value == kKing) return pawnInBase;
    if (card.value == kQueen) return complex && card.IsRed();
    return card.value == kFive || card.value == kTen;
  };
  if (std::ranges::any_of(hand, worksNow)) return true;

  // After a win `pawnInBase` speaks of the partner's pawns. Otherwise a seat with four pawns in
  // the base and only a 2, a 3 and an 8 has a dead hand while its partner has one pawn home, but
  // not with two.
  if (board.Won(seat)) return pawnInBase;
  return board.FinishedCount(PartnerOf(seat)) >= PartnerFinishedPawnsUntilTheyMayTakeOver;
}

}  // namespace rules
