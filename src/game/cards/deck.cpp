/*
 * Builds the cards once by deck index and then deals them by moving a counter down through a
 * second list of the same pointers. Each new order, from a seed or from the room, goes through
 * Arrange, which returns the cards to the deck and makes all of them drawable. An order announced
 * by the room waits in announced_ until Refill finds the deck empty, while DoSyncWithOnlineDeck
 * applies the room's order at once. TakeDealtFromRoom instead corrects the undrawn part in place.
 */
#include "game/cards/deck.h"

#include <algorithm>
#include <bitset>

#include "engine/random.h"
#include "framework/library/vl_debug_logger.h"
#include "game/cards/five.h"
#include "game/cards/j_card.h"
#include "game/cards/option_cards.h"
#include "game/cards/queen.h"
#include "game/cards/seven.h"
#include "game/match_room.h"
#include "game/match_statics.h"
#include "game/table/view_list.h"

namespace {

Card* AddCard(Deck& deck, rules::Card face, bool complex) {
  switch (face.value) {
    case rules::kAce:
      return deck.Add<Ace>(face, complex);
    case rules::kFive:
      return deck.Add<Five>(face, complex);
    case rules::kSeven:
      return deck.Add<Seven>(face, complex);
    case rules::kTen:
      return deck.Add<Ten>(face, complex);
    case rules::kJack:
      return deck.Add<J_Card>(face, complex);
    case rules::kQueen:
      return deck.Add<Queen>(face, complex);
    case rules::kKing:
      return deck.Add<King>(face, complex);
    default:
      return deck.Add<Card>(face, complex);
  }
}

// Checks the range before the cast, so a card that the room keeps hidden or sends malformed counts
// as unknown.
std::optional<rules::Card> Known(const PelmoraColyseus::Card& card) {
  const bool real = card.value >= rules::kAce && card.value <= rules::kKing && card.type >= 0 &&
                    card.type <= static_cast<int>(rules::Suit::Dimonds);
  if (!real) return std::nullopt;
  return rules::Card{card.value, static_cast<rules::Suit>(card.type)};
}

// Always a whole deck: a position that the room's list leaves out, or fills with an unknown or a
// repeated card, gets one of those that are left over, in their unshuffled order.
rules::DeckOrder OrderOf(const PelmoraColyseus::Deck& room) {
  std::array<std::optional<rules::Card>, rules::kDeckSize> shown;
  std::bitset<rules::kDeckSize> placed;
  for (int k = 0; k < std::min<int>(rules::kDeckSize, room.cards.size()); ++k) {
    const std::optional<rules::Card> card = Known(room.cards[k]);
    if (card && !placed[card->DeckIndex()]) {
      shown[k] = card;
      placed[card->DeckIndex()] = true;
    }
  }
  rules::DeckOrder order;
  int left = 0;
  // Fills the gaps with the lowest deck indices not yet placed. If the room shows only deck index
  // 0, at position 2, the order becomes 1, 2, 0, 3 and so on. There are as many gaps as unplaced
  // cards, so `left` finds one for each.
  for (int k = 0; k < rules::kDeckSize; ++k) {
    while (!shown[k] && placed[left]) ++left;
    order[k] = shown[k] ? *shown[k] : rules::Card::AtDeckIndex(left++);
  }
  return order;
}

}  // namespace

// Fills originalCards only; nothing can be drawn until an order has been arranged.
Deck::Deck(bool complex) {
  for (int i = 0; i < rules::kDeckSize; ++i) {
    originalCards.push_back(AddCard(*this, rules::Card::AtDeckIndex(i), complex));
    originalCards.back()->setObjectName(QString("Card%1").arg(originalCards.back()->face().Code()));
  }
}

QVariantList Deck::CardsForView() const { return ViewList(originalCards); }

void Deck::Arrange(const rules::DeckOrder& order) {
  cards.clear();
  for (const rules::Card face : order) cards.push_back(originalCards[face.DeckIndex()]);
  std::ranges::for_each(cards, &Card::ReturnToDeck);
  // Drawing runs from the back, so the last card of the order is dealt first.
  index = rules::kDeckSize;
  announced_.reset();
}

void Deck::Shuffle(int seed) {
  Random random(seed);
  Arrange(rules::Shuffled([&](int bound) { return random.Range(0, bound); }));
}

Card* Deck::Draw() {
  // Lowers the counter before the test, so a full deck gives position 51 first. A failed draw
  // leaves it below zero, which Refill also treats as empty.
  if (--index >= 0) return cards[index];
  VlDebugLogger::General().LogError("Deck:Draw: Issue with drawing card. Reinit game.");
  return nullptr;
}

bool Deck::Refill() {
  // Passes a copy, because Arrange takes its argument by reference and clears announced_.
  if (index <= 0 && announced_) Arrange(rules::DeckOrder(*announced_));
  return index > 0;
}

void Deck::SyncWithOnlineDeck() { Start(AwaitRoomOrder()); }

Routine Deck::AwaitRoomOrder() {
  co_await While(
      [] { return MatchRoom::IsInRoom() && MatchRoom::CurrentState()->deck.cards.empty(); });
  // The wait also ends when the room is left, and then there is no order to take.
  if (!MatchRoom::IsInRoom()) co_return;
  const rules::DeckOrder order = OrderOf(MatchRoom::CurrentState()->deck);
  // A reset may have taken this very order from the state, ahead of its notice.
  if (!std::ranges::equal(order, cards, {}, {}, &Card::face)) announced_ = order;
}

void Deck::DoSyncWithOnlineDeck() {
  if (const auto* room = MatchRoom::CurrentState()) Arrange(OrderOf(room->deck));
}

void Deck::TakeDealtFromRoom() {
  const auto* room = MatchRoom::CurrentState();
  // Positions can be compared only if both lists are equally long and there is something left to
  // draw.
  if (!room || index <= 0 || index > std::ssize(cards) ||
      std::ssize(room->deck.cards) != std::ssize(cards)) {
    return;
  }
  // All that this device has drawn of this shuffle has left the hands, and is known: where the
  // room shows another card, it has shuffled since.
  for (int position = index; position < std::ssize(cards); ++position) {
    const std::optional<rules::Card> shown = Known(room->deck.cards[position]);
    if (shown && *shown != cards[position]->face()) return;
  }
  const auto undrawn = std::span(cards).first(index);
  // Swapping within the undrawn part keeps every card in the deck exactly once. If the room shows
  // a card at position 39 that lies at 5 here, the two trade places. Positions the room keeps
  // hidden are passed over.
  for (int position = 0; position < index; ++position) {
    const std::optional<rules::Card> shown = Known(room->deck.cards[position]);
    if (!shown) continue;
    const auto found = std::ranges::find(
        undrawn, shown, [](const Card* card) { return std::optional(card->face()); });
    if (found != undrawn.end()) std::iter_swap(undrawn.begin() + position, found);
  }
}

// Returns everything from `left` to the end, wherever the counter stood before. With 52 cards and
// 40 to be left, that is positions 40 to 51.
std::vector<Card*> Deck::DrawDownTo(int left) {
  index = std::clamp<int>(left, 0, cards.size());
  return {cards.begin() + index, cards.end()};
}
