/*
 * Runs a match as alternating steps: `Advance` finds the next seat that must decide, and `Play` or
 * `Apply` carries out its action. They communicate through `states`: an action marks the following
 * seat as Skip or Discarding, and opening that seat's turn uses up the mark. Randomness comes in
 * through the caller's generator, and the observer is told of events as they happen.
 */
#include "game/rules/table.h"

#include <algorithm>
#include <bitset>

#include "game/rules/card_rules.h"
#include "game/rules/legal_moves.h"

namespace rules {
namespace {

void Deal(Table& table, const RandomBelow& random, const Table::Observer& observer) {
  // Settled first, because the deal size and the seat on turn are both worked out from
  // `turnCount`.
  table.turnCount = DealBoundary(table.turnCount);
  // A Queen that took the last card on the table has no turn left to cancel.
  table.states.fill(PlayerState::Waiting);

  // A deck with cards left is dealt on from where it stopped, so the deals between two shuffles
  // must not need more than `kDeckSize` cards.
  const bool shuffled = table.deckIndex <= 0;
  if (shuffled) {
    table.deck = Shuffled(random);
    table.deckIndex = kDeckSize;
  }
  const int cardsEach = DealSize(table.turnCount);
  for (Hand& hand : table.hands) {
    // Draws from the end: with `deckIndex` at 52 the first card dealt is `deck[51]`.
    for (int i = 0; i < cardsEach; ++i) hand.push_back(table.deck.at(--table.deckIndex));
  }
  if (observer.dealt) observer.dealt(shuffled, cardsEach);
}

// False when the turn passes without a decision.
bool OpenTurn(Table& table) {
  const int seat = table.SeatOnTurn();
  Hand& hand = table.hands[seat];
  PlayerState& state = table.states[seat];
  // A forced discard is a decision even when no card could move a pawn, so this comes before the
  // check that throws a dead hand.
  if (state == PlayerState::Discarding && !hand.empty()) return true;

  const bool skips = state == PlayerState::Skip;
  if (!skips && !CanStillBeUseful(table.board, seat, hand, table.complex)) hand.clear();
  // A skipped seat keeps its cards, and going back to Waiting makes the skip last one turn.
  state = skips || hand.empty() ? PlayerState::Waiting : PlayerState::Playing;
  return state == PlayerState::Playing;
}

}  // namespace

Table Table::Opening(bool complex, bool quick) {
  Table table;
  table.complex = complex;
  // The ordered deck already holds each card once; `deckIndex` is still 0, so the first deal
  // shuffles it.
  for (int i = 0; i < kDeckSize; ++i) table.deck[i] = Card::AtDeckIndex(i);
  if (quick) table.board.places.fill(kQuickOpening);
  return table;
}

void Table::Advance(const RandomBelow& random, const Observer& observer) {
  if (board.WinningTeam()) return;
  for (;;) {
    ++turnCount;
    // Tested on each pass, since a hand thrown in the previous one may have been the last on the
    // table.
    if (std::ranges::all_of(hands, &Hand::empty)) Deal(*this, random, observer);
    if (observer.turnOpened) observer.turnOpened();
    if (OpenTurn(*this)) return;
    if (observer.turnPassed) observer.turnPassed();
  }
}

std::optional<Card> Table::Play(std::span<const int> actionList, int originalCardIndex) {
  const std::optional<Action> action = Decode(actionList);
  if (!action || !Fits(*action, originalCardIndex)) return std::nullopt;
  // The hand is indexed only after `Fits` has accepted the action.
  const Card card = hands[SeatOnTurn()][action->handIndex];
  if (!IsAmong(*action, LegalActions(*this), board, card)) return std::nullopt;
  return Apply(*action);
}

bool Table::Fits(const Action& action, int originalCardIndex) const {
  const int seat = SeatOnTurn();
  // `Apply` leaves its seat Waiting, so a second play before `Advance` is refused here.
  return states[seat] != PlayerState::Waiting &&
         rules::Fits(action, originalCardIndex, hands[seat], std::ssize(hands[NextSeat(seat)]),
                     board);
}

Card Table::Apply(const Action& action) {
  const int seat = SeatOnTurn();
  const int next = NextSeat(seat);
  // Copied before the erase, as the board update and the return value still need it.
  const Card card = hands[seat][action.handIndex];
  hands[seat].erase(hands[seat].begin() + action.handIndex);
  states[seat] = PlayerState::Waiting;
  board = AfterAction(board, action, card);
  if (action.type == MovementMessageType::DiscardFromOpponent) {
    states[next] = PlayerState::Discarding;
  } else if (action.type == MovementMessageType::DiscardQueen) {
    states[next] = PlayerState::Skip;
    hands[next].erase(hands[next].begin() + action.otherCardIndex);
  }
  return card;
}

bool Table::IsSound() const {
  if (!board.IsSound() || deckIndex < 0 || deckIndex > kDeckSize) return false;

  const auto isCard = [](Card card) {
    return card.value >= kAce && card.value <= kKing && card.suit >= Suit::Clubs &&
           card.suit <= Suit::Dimonds;
  };
  std::bitset<kDeckSize> inDeck;
  std::bitset<kDeckSize> drawn;
  for (int position = 0; position < kDeckSize; ++position) {
    // Must come before `DeckIndex` is used as a subscript, because the bitset does not check its
    // range.
    if (!isCard(deck[position])) return false;
    inDeck[deck[position].DeckIndex()] = true;
    if (position >= deckIndex) drawn[deck[position].DeckIndex()] = true;
  }
  for (const Hand& hand : hands) {
    for (const Card card : hand) {
      if (!isCard(card) || !drawn[card.DeckIndex()]) return false;
      // Clearing the bit makes a second copy of the card fail, in this hand or another. Drawn
      // cards that no hand holds are accepted as played.
      drawn[card.DeckIndex()] = false;
    }
  }
  // There are as many positions as bits, so one repeated card would leave another's bit unset.
  return inDeck.all();
}

std::uint64_t Table::Hash() const {
  // 64-bit FNV-1a, over the numbers rather than the bytes of the value.
  std::uint64_t hash = 14695981039346656037ULL;
  const auto add = [&hash](int number) {
    // The cast keeps -1, the opening `turnCount`, to 32 bits, and the unsigned product wraps by
    // definition.
    hash = (hash ^ static_cast<std::uint32_t>(number)) * 1099511628211ULL;
  };
  add(complex);
  add(turnCount);
  add(deckIndex);
  for (const Card card : deck) add(card.DeckIndex());
  for (const Hand& hand : hands) {
    // The size marks where each hand ends; without it, moving a card from the end of one hand to
    // the start of the next would feed in the same numbers.
    add(static_cast<int>(hand.size()));
    for (const Card card : hand) add(card.DeckIndex());
  }
  for (const PlayerState state : states) add(static_cast<int>(state));
  for (const Places& places : board.places) std::ranges::for_each(places, add);
  return hash;
}

}  // namespace rules
