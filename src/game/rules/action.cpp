/*
 * Turns an action into a list of numbers and back, and works out what it does to a board. A
 * received list passes through `Decode`, which checks lengths and ranges without a board, and then
 * `Fits`, which compares the result with the hand and the table. `Fits` and `Victims` both rely on
 * `AfterAction`, so checking, playing and reporting kills follow one set of rules. Nothing is kept
 * between calls.
 */
#include "game/rules/action.h"

#include <algorithm>

#include "game/rules/moves.h"

namespace rules {
namespace {

constexpr std::size_t kHeadLength = 2;
constexpr std::size_t kBlockLength = 1 + kPawnsPerSeat;

bool IsHandIndex(int index) { return index >= 0 && index < kLargestHand; }

// A type that this version does not know plays as a card without effect.
MovementMessageType TypeOf(int number) {
  const bool known = number >= 0 && number <= static_cast<int>(MovementMessageType::DiscardQueen);
  return known ? static_cast<MovementMessageType>(number) : MovementMessageType::None;
}

std::optional<Action::Block> DecodeBlock(std::span<const int> list) {
  Action::Block block{.seat = list[0]};
  std::ranges::copy(list.subspan(1, kPawnsPerSeat), block.places.begin());
  const bool valid =
      block.seat >= 0 && block.seat < kSeats && std::ranges::all_of(block.places, IsLocalPlace);
  return valid ? std::optional(block) : std::nullopt;
}

struct Change {
  PawnId pawn;
  int from = 0;
  int to = 0;

  // A place in the base passes because a block carries the places at the end of the turn: a pawn
  // that its own side killed on the way appears there as a change to `IN_BASE`, which no walk
  // could explain.
  bool IsWalkable() const { return from == IN_BASE || to == IN_BASE || StepsBetween(from, to); }
};

std::vector<Change> Changes(const Board& board, const Action& action) {
  std::vector<Change> changes;
  // Blocks of the other types are ignored here, even if their places differ from the board.
  if (!action.MovesPawns()) return changes;
  for (const auto& [seat, places] : action.blocks) {
    for (int index = 0; index < kPawnsPerSeat; ++index) {
      const PawnId pawn{seat, index};
      if (places[index] != board[pawn]) changes.push_back({pawn, board[pawn], places[index]});
    }
  }
  return changes;
}

}  // namespace

std::string_view NameOf(MovementMessageType type) {
  using enum MovementMessageType;
  switch (type) {
    case None:
      return "None";
    case Move:
      return "Move";
    case Teleport:
      return "Teleport";
    case Discard:
      return "Discard";
    case DiscardFromOpponent:
      return "DiscardFromOpponent";
    case DiscardQueen:
      return "DiscardQueen";
  }
  // Reached only by a value that matches no enumerator.
  return "Unknown";
}

// Hand index 2, a `Move` and seat 3 with places 10, 20, 30, 40 give 2, 1, 3, 10, 20, 30, 40. A
// `DiscardQueen` puts its pick third, which shifts the blocks by one.
std::vector<int> Encode(const Action& action) {
  std::vector<int> list{action.handIndex, static_cast<int>(action.type)};
  if (action.type == MovementMessageType::DiscardQueen) list.push_back(action.otherCardIndex);
  for (const auto& [seat, places] : action.blocks) {
    list.push_back(seat);
    list.insert(list.end(), places.begin(), places.end());
  }
  return list;
}

std::optional<Action> Decode(std::span<const int> list) {
  // Seven numbers are the least for a head and one block, so the reads up to the Queen's pick stay
  // inside the list.
  if (list.size() < kHeadLength + kBlockLength) return std::nullopt;
  Action action;
  action.handIndex = list[0];
  action.type = TypeOf(list[1]);
  list = list.subspan(kHeadLength);
  if (action.type == MovementMessageType::DiscardQueen) {
    action.otherCardIndex = list[0];
    list = list.subspan(1);
  }
  // For the other types `otherCardIndex` is still 0 and passes.
  if (!IsHandIndex(action.handIndex) || !IsHandIndex(action.otherCardIndex)) return std::nullopt;
  if (list.size() != kBlockLength && list.size() != 2 * kBlockLength) return std::nullopt;

  for (; !list.empty(); list = list.subspan(kBlockLength)) {
    const std::optional<Action::Block> block = DecodeBlock(list);
    // A seat named twice could give one pawn two different places. Comparing with the first block
    // is enough, as the length allows two at most.
    if (!block || (!action.blocks.empty() && action.blocks[0].seat == block->seat)) {
      return std::nullopt;
    }
    action.blocks.push_back(*block);
  }
  return action;
}

bool Fits(const Action& action, int deckIndex, std::span<const Card> hand, int nextHandSize,
          const Board& board) {
  // A negative index is not caught here; `Decode` has already refused it.
  if (action.handIndex >= std::ssize(hand)) return false;
  const Card card = hand[action.handIndex];
  if (card.DeckIndex() != deckIndex) return false;

  switch (action.type) {
    case MovementMessageType::DiscardQueen:
      return action.otherCardIndex < nextHandSize;
    case MovementMessageType::DiscardFromOpponent:
      return nextHandSize > 0;
    case MovementMessageType::Move:
      if (!std::ranges::all_of(Changes(board, action), &Change::IsWalkable)) return false;
      // A walk must also leave a sound board, the one test that a `Teleport` gets.
      [[fallthrough]];
    default:
      return AfterAction(board, action, card).IsSound();
  }
}

Board AfterAction(const Board& board, const Action& action, Card card) {
  const std::vector<Change> changes = Changes(board, action);

  // With the movers lifted off the board, whoever is left under them is a victim.
  Board after = board;
  for (const Change& change : changes) after[change.pawn] = IN_BASE;
  const auto killAt = [&](PawnId killer, int place) {
    // `PawnOn` wraps whatever it is given onto the ring, so without this test a lane place could
    // hit a bystander there.
    if (!OnRing(place)) return;
    if (const auto victim = after.PawnOn(CellAt(killer.seat, place))) after[*victim] = IN_BASE;
  };
  const bool sweeps = action.type == MovementMessageType::Move && card.value == kKing;
  for (const auto& [pawn, from, to] : changes) {
    killAt(pawn, to);
    if (!sweeps || from == IN_BASE || to == IN_BASE) continue;
    // A King from place 10 to 23 clears 11 to 22 here; 23 was cleared above.
    for (int step = 1; step < StepsBetween(from, to); ++step) {
      // On the way into a lane the count must run on past the ring, where `killAt` ignores it.
      // Wrapping it would strike cells at the start of the lap.
      killAt(pawn, InLane(to) ? from + step : WrapCell(from + step));
    }
  }
  // Set down last, so movers never kill each other. Two sent to one cell both stay there, and
  // `Fits` refuses the board.
  for (const Change& change : changes) after[change.pawn] = change.to;
  return after;
}

PawnIds Victims(const Board& board, const Action& action, Card card) {
  const Board after = AfterAction(board, action, card);
  PawnIds victims;
  for (int seat = 0; seat < kSeats; ++seat) {
    for (int index = 0; index < kPawnsPerSeat; ++index) {
      const PawnId pawn{seat, index};
      if (board[pawn] != IN_BASE && after[pawn] == IN_BASE) victims.push_back(pawn);
    }
  }
  return victims;
}

}  // namespace rules
