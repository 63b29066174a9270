/*
 * Picks what a seat plays when the bot or the clock decides for it. Best runs each card's choices
 * through Keep, where Weights turns a choice into a Key and the largest key wins; Chosen falls
 * back on throwing the card that Worst finds. First and FirstOf use no scores and take the
 * smallest position in Order. Both ways drop the choices that TakesBlind refuses and rank pawns by
 * BoardOrder. The decision is held by reference and must outlive the object.
 */
#include "game/rules/turn_choice.h"

#include <algorithm>
#include <array>

#include "game/rules/bot_scores.h"
#include "game/rules/card_rules.h"

namespace rules {

namespace {

using rules::Choice;
using rules::PawnId;

// Compared in order: the card, the option, the first pawn, its share and the second pawn, each
// by its score and then by where it stands in the hand, the options or the board.
using Key = std::array<int, 10>;

constexpr int kKeptBack = 1;
constexpr int kNotOnTheBoard = 1000;

// Every pawn out of its base, where the pawn picks offer it: seat by seat, and the furthest first.
rules::PawnIds BoardOrder(const rules::Board& board) {
  rules::PawnIds order;
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    const rules::PawnIds out = board.ActivePawns(seat);
    order.insert(order.end(), out.begin(), out.end());
  }
  return order;
}

// No pawn ranks as 0, the same as the first pawn of the list; one that the list lacks ranks as
// 1000, behind the others.
int RankOf(const rules::PawnIds& order, std::optional<PawnId> pawn) {
  if (!pawn) return 0;
  const auto found = std::ranges::find(order, *pawn);
  return found == order.end() ? kNotOnTheBoard : static_cast<int>(found - order.begin());
}

// The best score among `pawns`; 0 with none.
int Highest(const rules::PawnIds& pawns, const auto& score) {
  // An empty optional compares below each number, so the first score counts even when negative: -5
  // and -3 give -3, where a start at 0 would give 0.
  std::optional<int> best;
  for (const PawnId pawn : pawns) best = std::max(best, std::optional(score(pawn)));
  return best.value_or(0);
}

}  // namespace

// The rules of thumb by which the bot weighs each part of a turn.
class TurnChoice::Weights {
 public:
  explicit Weights(const rules::Decision& decision)
      : d_(decision), scores_(decision.board, decision.seat), order_(BoardOrder(decision.board)) {}

  // Cards with a choice are kept back until nothing else is worth playing.
  int OfCard(rules::Card card, std::span<const Choice> choices) const {
    switch (card.value) {
      case rules::kAce:
      case rules::kTen:
        return kKeptBack;
      case rules::kKing:
        return d_.complex ? kKeptBack : scores_.ActivateScore() + 1;
      case rules::kFour:
        return scores_.FourScore();
      case rules::kSeven:
        return scores_.SevenScore();
      case rules::kFive:
        return Highest(d_.board.RingPawns(), [&](PawnId id) { return scores_.FiveScore(id); });
      case rules::kJack: {
        // Weighed by the pawns that the first pick could take.
        rules::PawnIds pawns = d_.board.RingPawns();
        // With no choices each pawn is erased, and the Jack weighs 0.
        std::erase_if(pawns, [&](PawnId pawn) {
          return std::ranges::find(choices, std::optional(pawn), &Choice::first) == choices.end();
        });
        return Highest(pawns, [&](PawnId id) { return scores_.SwitchingScore(id); });
      }
      default:
        return scores_.MoveScore(card.value) + card.value;
    }
  }

  int OfOption(rules::Card card, int slot) const {
    switch (card.value) {
      case rules::kAce:
        if (d_.complex) return slot == 0 ? scores_.MoveScore(1) : scores_.ActivateScore() + 1;
        // The slot indexes this array unchecked, so it must be 0, 1 or 2 here.
        return std::array{scores_.MoveScore(1), scores_.MoveScore(11) + 5,
                          scores_.ActivateScore()}[slot];
      case rules::kTen:
        // The other option wins only when MoveScore falls below 5; at exactly 5 the key's next
        // entry, -slot, favours slot 0.
        return slot == 0 ? scores_.MoveScore(rules::kTen) : 5;
      case rules::kKing:
        return slot == 0 ? scores_.ActivateScore() : 40;
      default:
        return 0;
    }
  }

  // A Seven's first pawn is not weighed, only its share.
  int OfFirst(rules::Card card, const Choice& choice) const {
    if (!choice.first) return 0;
    if (card.value == rules::kJack) return scores_.SwitchingScore(*choice.first);
    if (card.value == rules::kFive) return scores_.FiveScore(*choice.first);
    if (card.value == rules::kSeven) return 0;
    return scores_.PawnScore(*choice.first, choice.share);
  }

  int OfShare(rules::Card card, const Choice& choice) const {
    if (card.value != rules::kSeven) return 0;
    // A Seven's choice must have a first pawn, since it is read unchecked. Adding the share
    // favours the longer one: at an equal pawn score of 10, shares 3 and 4 give 13 and 14.
    return scores_.PawnScore(*choice.first, choice.share) + choice.share;
  }

  int OfSecond(rules::Card card, const Choice& choice) const {
    return card.value == rules::kJack && choice.second ? scores_.SwitchingScore(*choice.second) : 0;
  }

  // Entries are compared left to right and the larger wins, so positions are negated: hand index 0
  // beats 2 because 0 > -2. A Seven has 0 for its first pawn's score, so that pawn is settled by
  // board rank before the share is compared.
  Key Of(const Choice& choice, rules::Card card, int cardScore) const {
    return {cardScore,
            -choice.action.handIndex,
            OfOption(card, choice.slot),
            -choice.slot,
            OfFirst(card, choice),
            -RankOf(order_, choice.first),
            OfShare(card, choice),
            -choice.share,
            OfSecond(card, choice),
            -RankOf(order_, choice.second)};
  }

 private:
  const rules::Decision& d_;
  const BotScores scores_;
  const rules::PawnIds order_;
};

namespace {

// Where the choice comes as the chooser and the pawn picks offer them.
std::array<int, 5> Order(const rules::PawnIds& order, const Choice& choice) {
  return {choice.action.handIndex, choice.slot, RankOf(order, choice.first), choice.share,
          RankOf(order, choice.second)};
}

}  // namespace

bool TurnChoice::TakesBlind(const Choice& choice) const {
  if (choice.action.type != rules::MovementMessageType::DiscardQueen) return true;
  // The size check comes first because a remainder by 0 is undefined. With turn count 14 and 4
  // cards, 14 % 4 leaves only the choices with otherCardIndex 2.
  return decision_.nextHandSize > 0 &&
         choice.action.otherCardIndex == turnCount_ % decision_.nextHandSize;
}

std::vector<Choice> TurnChoice::ChoicesOf(int handIndex) const {
  // In states other than Playing no card can be started, so Best and First come back empty.
  if (decision_.state != rules::PlayerState::Playing) return {};
  return rules::CardChoices(decision_, handIndex);
}

void TurnChoice::Keep(Scored& best, const Weights& weights, std::span<const Choice> choices,
                      rules::Card card, int cardScore) const {
  for (const Choice& choice : choices) {
    if (!TakesBlind(choice)) continue;
    const Key key = weights.Of(choice, card, cardScore);
    // The strict comparison keeps the earlier of two equal keys.
    if (!best.choice || key > best.key) best = {choice, key};
  }
}

std::optional<Choice> TurnChoice::Best() const {
  const Weights weights(decision_);
  Scored best;
  for (int index = 0; index < std::ssize(decision_.hand); ++index) {
    const std::vector<Choice> choices = ChoicesOf(index);
    Keep(best, weights, choices, decision_.hand[index],
         weights.OfCard(decision_.hand[index], choices));
  }
  return best.choice;
}

std::optional<Choice> TurnChoice::BestOf(std::span<const Choice> open, rules::Card card) const {
  Scored best;
  // The open ways all play one card, so its score could not tell them apart and 0 is passed.
  Keep(best, Weights(decision_), open, card, 0);
  return best.choice;
}

rules::Action TurnChoice::Chosen() const {
  if (decision_.state != rules::PlayerState::Discarding) {
    if (const std::optional<Choice> best = Best()) return best->action;
  }
  return {.handIndex = Worst(),
          .type = rules::MovementMessageType::Discard,
          .blocks = {{decision_.seat, decision_.board.places[decision_.seat]}}};
}

// An empty hand gives index 0, and the first of equally low cards is thrown.
int TurnChoice::Worst() const {
  const Weights weights(decision_);
  int worst = 0;
  std::optional<int> worstScore;
  for (int index = 0; index < std::ssize(decision_.hand); ++index) {
    // A Jack's ways come straight from CardChoices, because ChoicesOf is empty outside Playing.
    // The temporary vector lives until the score is computed, so the span that OfCard takes stays
    // valid.
    const rules::Card card = decision_.hand[index];
    // Only a Jack is weighed by its ways to play.
    const int score =
        weights.OfCard(card, card.value == rules::kJack ? rules::CardChoices(decision_, index)
                                                        : std::vector<Choice>{});
    if (!worstScore || score < *worstScore) {
      worst = index;
      worstScore = score;
    }
  }
  return worst;
}

std::optional<Choice> TurnChoice::First() const {
  std::vector<Choice> all;
  for (int index = 0; index < std::ssize(decision_.hand); ++index) {
    const std::vector<Choice> choices = ChoicesOf(index);
    all.insert(all.end(), choices.begin(), choices.end());
  }
  return FirstOf(all);
}

std::optional<Choice> TurnChoice::FirstOf(std::span<const Choice> open) const {
  const rules::PawnIds order = BoardOrder(decision_.board);
  std::optional<Choice> first;
  for (const Choice& choice : open) {
    if (TakesBlind(choice) && (!first || Order(order, choice) < Order(order, *first))) {
      first = choice;
    }
  }
  return first;
}

}  // namespace rules
