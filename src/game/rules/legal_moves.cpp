#include "game/rules/legal_moves.h"

#include <algorithm>

#include "game/rules/card_rules.h"
#include "game/rules/moves.h"
#include "game/rules/seven_split.h"
#include "game/rules/table.h"

namespace rules {
namespace {

using Type = MovementMessageType;

// The walks of one turn, one after another, and the board that each leaves for the next.
class Walks {
 public:
  Walks(const Board& board, Card card) : board_(board), card_(card) {}

  const Board& board() const { return board_; }

  void Walk(PawnId pawn, int steps, int mover) {
    Places places = board_.places[pawn.seat];
    places[pawn.index] = GetExpectedPlace(board_, pawn, steps, mover);
    Change(Type::Move, {{pawn.seat, places}});
  }

  void BringOut(PawnId pawn) {
    Places places = board_.places[pawn.seat];
    places[pawn.index] = kStartPlace;
    Change(Type::Teleport, {{pawn.seat, places}});
  }

  // Both cells change hands at once, so neither pawn kills the other.
  void Swap(PawnId first, PawnId second) {
    Places firstPlaces = board_.places[first.seat];
    Places secondPlaces = board_.places[second.seat];
    firstPlaces[first.index] = PlaceAt(first.seat, CellAt(second.seat, board_[second]));
    secondPlaces[second.index] = PlaceAt(second.seat, CellAt(first.seat, board_[first]));
    Change(Type::Teleport, {{first.seat, firstPlaces}, {second.seat, secondPlaces}});
  }

  // The turn as its device sends it: every seat that moved, with its places at the end.
  Action ToAction(int handIndex) const {
    Action action{.handIndex = handIndex, .type = type_};
    for (const int seat : seats_) action.blocks.push_back({seat, board_.places[seat]});
    return action;
  }

 private:
  void Change(Type type, std::vector<Action::Block> blocks) {
    for (const Action::Block& block : blocks) {
      if (std::ranges::find(seats_, block.seat) == seats_.end()) seats_.push_back(block.seat);
    }
    board_ = AfterAction(board_, {.type = type, .blocks = std::move(blocks)}, card_);
    type_ = type;
  }

  Board board_;
  const Card card_;
  Type type_ = Type::None;
  std::vector<int> seats_;
};

// The actions of one card, found the way that the card plays them out.
class CardMoves {
 public:
  CardMoves(const Decision& decision, int handIndex)
      : d_(decision), handIndex_(handIndex), card_(decision.hand[handIndex]) {}

  std::vector<Choice> Run() && {
    for (const Option option : OptionsOf(card_, d_.complex)) {
      if (ListsNothingWhenImpossible(option) ||
          IsPossible(option, d_.board, d_.seat, d_.nextHandSize > 0)) {
        Add(option);
      }
      ++slot_;
    }
    return std::move(found_);
  }

 private:
  // These find their pawns as `IsPossible` would, so asking it first only doubles the work.
  static bool ListsNothingWhenImpossible(Option option) {
    using enum Option::Kind;
    return option.kind == Walk || option.kind == WalkAny || option.kind == Swap;
  }

  void Add(Option option) {
    using enum Option::Kind;
    switch (option.kind) {
      case Walk:
        for (const PawnId pawn : MovablePawns(d_.board, d_.seat, option.steps)) {
          WalkAlone(pawn, option.steps);
        }
        return;
      case WalkAny:
        for (const PawnId pawn : FiveCandidates(d_.board, d_.seat)) WalkAlone(pawn, option.steps);
        return;
      case BringOut: {
        const PawnId pawn = PawnToBringOut(d_.board, d_.seat).value();
        Walks walks = Start();
        walks.BringOut(pawn);
        return Keep(walks, pawn, 0);
      }
      case Split:
        return AddSevens();
      case Swap:
        return AddSwaps();
      case NextDiscards:
        return Keep(Unmoved(Type::DiscardFromOpponent));
      case TakeCard:
        for (int index = 0; index < d_.nextHandSize; ++index) {
          Action take = Unmoved(Type::DiscardQueen);
          take.otherCardIndex = index;
          Keep(take);
        }
        return;
    }
  }

  Walks Start() const { return {d_.board, card_}; }

  Action Unmoved(Type type) const {
    return {.handIndex = handIndex_, .type = type, .blocks = {{d_.seat, d_.board.places[d_.seat]}}};
  }

  void Keep(const Walks& walks, PawnId first, int share,
            std::optional<PawnId> second = std::nullopt) {
    Keep({walks.ToAction(handIndex_), slot_, first, share, second});
  }
  void Keep(const Action& action) { Keep({action, slot_}); }
  void Keep(const Choice& choice) {
    if (std::ranges::find(found_, choice) == found_.end()) found_.push_back(choice);
  }

  void WalkAlone(PawnId pawn, int steps) {
    Walks walks = Start();
    walks.Walk(pawn, steps, d_.seat);
    Keep(walks, pawn, steps);
  }

  // The player may pick either pawn first; the action names the mover's own first.
  void AddSwaps() {
    const PawnIds ring = d_.board.RingPawns();
    for (const PawnId own : ring) {
      if (own.seat != d_.board.MovedSeat(d_.seat)) continue;
      for (const PawnId other : ring) {
        if (other.seat == own.seat || !IsSwapPick(d_.board, d_.seat, own, other)) continue;
        Walks walks = Start();
        walks.Swap(own, other);
        Keep(walks, own, 0, other);
        Keep(walks, other, 0, own);
      }
    }
  }

  // As the card plays a Seven: the first pawn's share, then the rest for one other pawn, or for
  // the same pawn when no other can take it.
  void AddSevens() {
    const std::vector<SevenCandidate> candidates = SevenCandidates(d_.board, d_.seat);
    const PawnIds onTheWay = d_.board.NotFinishedPawns(d_.board.MovedSeat(d_.seat));
    if (onTheWay.size() == 1) return AddLoneSeven(onTheWay.front());

    const bool onlyOneMoves = candidates.size() == 1 &&
                              MovablePawns(d_.board, d_.seat, 1).size() == 1 &&
                              Reach(candidates.front().pawn) == kSeven;
    for (const auto& [pawn, minSteps] : candidates) {
      for (int share = onlyOneMoves ? kSeven : std::max(minSteps, 1); share <= Reach(pawn);
           ++share) {
        Walks walks = Start();
        walks.Walk(pawn, share, d_.seat);
        AddRest(walks, pawn, share);
      }
    }
  }

  // A lone pawn that stops short gets home, and the partner's pawns take the rest.
  void AddLoneSeven(PawnId pawn) {
    Walks walks = Start();
    const int reach = Reach(pawn);
    walks.Walk(pawn, reach, d_.seat);
    if (reach == kSeven) return Keep(walks, pawn, reach);
    for (const PawnId partners : MovablePawns(walks.board(), d_.seat, kSeven - reach)) {
      Walks both = walks;
      both.Walk(partners, kSeven - reach, d_.seat);
      Keep(both, pawn, reach, partners);
    }
  }

  // With nobody able to take the rest, the card ends after the first share.
  void AddRest(const Walks& walks, PawnId first, int share) {
    const int rest = kSeven - share;
    if (rest == 0) return Keep(walks, first, share);
    PawnIds able = MovablePawns(walks.board(), d_.seat, rest);
    if (able.size() > 1) std::erase(able, first);
    if (able.empty()) return Keep(walks, first, share);
    for (const PawnId second : able) {
      Walks both = walks;
      both.Walk(second, rest, d_.seat);
      Keep(both, first, share, second);
    }
  }

  int Reach(PawnId pawn) const { return CanMove(d_.board, pawn, kSeven, d_.seat); }

  const Decision& d_;
  const int handIndex_;
  const Card card_;
  int slot_ = 0;
  std::vector<Choice> found_;
};

}  // namespace

std::vector<Choice> CardChoices(const Decision& decision, int handIndex) {
  return CardMoves(decision, handIndex).Run();
}

std::vector<Action> CardActions(const Decision& decision, int handIndex) {
  std::vector<Action> actions;
  for (Choice& choice : CardChoices(decision, handIndex)) {
    if (std::ranges::find(actions, choice.action) == actions.end()) {
      actions.push_back(std::move(choice.action));
    }
  }
  return actions;
}

std::vector<Action> LegalActions(const Decision& decision) {
  std::vector<Action> legal;
  if (decision.state == PlayerState::Playing) {
    for (int index = 0; index < std::ssize(decision.hand); ++index) {
      const std::vector<Action> actions = CardActions(decision, index);
      legal.insert(legal.end(), actions.begin(), actions.end());
    }
  }
  if (!legal.empty()) return legal;

  // With nothing that any card can do, or when the seat must discard, any card may go.
  for (int index = 0; index < std::ssize(decision.hand); ++index) {
    legal.push_back({.handIndex = index,
                     .type = Type::Discard,
                     .blocks = {{decision.seat, decision.board.places[decision.seat]}}});
  }
  return legal;
}

std::vector<Action> LegalActions(const Table& table) { return LegalActions(DecisionOnTurn(table)); }

Decision DecisionOnTurn(const Table& table) {
  const int seat = table.SeatOnTurn();
  return {.board = table.board,
          .seat = seat,
          .hand = table.hands[seat],
          .state = table.states[seat],
          .nextHandSize = static_cast<int>(std::ssize(table.hands[NextSeat(seat)])),
          .complex = table.complex};
}

bool IsAmong(const Action& action, std::span<const Action> legal, const Board& board, Card card) {
  const Board after = AfterAction(board, action, card);
  return std::ranges::any_of(legal, [&](const Action& known) {
    return known.handIndex == action.handIndex && known.type == action.type &&
           known.otherCardIndex == action.otherCardIndex &&
           AfterAction(board, known, card) == after;
  });
}

}  // namespace rules
