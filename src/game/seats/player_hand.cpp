// A seat's hand, and how it lies on the table.

#include <algorithm>

#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/match_services.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

namespace {

// Seconds for one card's slide, and the stagger between cards and between seats that
// `ReArrangeCards` adds up.
constexpr double kArrangeTime = 0.7;
constexpr double kDelayPerCard = 0.1;
constexpr double kDelayPerSeat = 0.4;

constexpr double kRevealDelay = 0.9;
constexpr double kRevealGap = 0.08;
constexpr double kRevealRest = 0.3;

}  // namespace

// Keeps the order of `handCards`, so an index into the result names the same card there.
rules::Hand Player::hand() const {
  rules::Hand hand;
  for (const Card* card : handCards) hand.push_back(card->face());
  return hand;
}

// Any state but Discarding is passed on as Playing, so legal moves can be asked for while the seat
// waits or picks a pawn. Without a next seat its hand counts as 0 cards.
rules::Decision Player::DecisionOn(const rules::Board& board,
                                   std::span<const rules::Card> hand) const {
  const Player* next = At(rules::NextSeat(playerIndex));
  return {.board = board,
          .seat = localIndex,
          .hand = hand,
          .state = state == PlayerState::Discarding ? state : PlayerState::Playing,
          .nextHandSize = next ? static_cast<int>(next->handCards.size()) : 0,
          .complex = MatchSetup::Current().complex};
}

std::vector<rules::Action> Player::LegalActions() const {
  const rules::Board board = GameManager::Instance()->board();
  const rules::Hand cards = hand();
  return rules::LegalActions(DecisionOn(board, cards));
}

int Player::IndexOf(const Card* card) const {
  const auto found = std::ranges::find(handCards, card);
  return found == handCards.end() ? -1 : static_cast<int>(found - handCards.begin());
}

// A null from the deck is skipped, so the hand may grow by fewer than `count`. The cards are laid
// out once, after the last is in, because each pose depends on the hand's final size.
void Player::Draw(int count) {
  for (int i = 0; i < count; ++i) {
    if (Card* card = GameManager::Instance()->deck()->Draw()) Take(card);
  }
  ReArrangeCards(true, true);
}

void Player::Take(Card* card) {
  handCards.push_back(card);
  card->DealTo(this);
}

// With `rotate`, card 3 of local seat 2 starts after 0.1 * 3 + 0.4 * 2 = 1.1 seconds; without it,
// after 0.3.
void Player::ReArrangeCards(bool sound, bool rotate) {
  const TableLayout& layout = *GameManager::Instance()->layout();
  const int count = std::ssize(handCards);
  for (int i = 0; i < count; ++i) {
    // Only a deal goes round the table; a hand that has lost a card closes up at once.
    const double delay = kDelayPerCard * i + (rotate ? kDelayPerSeat * localIndex : 0);
    Card* card = handCards[i];
    card->RestAt(layout.HandPose(localIndex, i, count), kArrangeTime, delay);
    if (sound) card->After(delay, [] { MatchSounds::Play(MatchSounds::DrawCard); });
  }
  if (rotate && mine()) {
    // A second deal replaces a reveal still under way; the new one then clears
    // `handRevealPending`.
    revealRoutine_.Stop();
    revealRoutine_ = Start(RevealHand());
  }
}

void Player::SettleHand() {
  const TableLayout& layout = *GameManager::Instance()->layout();
  const int count = std::ssize(handCards);
  for (int i = 0; i < count; ++i) handCards[i]->SettleAt(layout.HandPose(localIndex, i, count));
}

Routine Player::RevealHand() {
  co_await Seconds(kRevealDelay);
  // Walks a copy, since `handCards` may change during the waits; a card that has left the hand by
  // then stays as it is. Five cards take 0.9 + 5 * 0.08 + 0.3 = 1.6 seconds.
  for (Card* card : std::vector(handCards)) {
    if (card->IsInHand()) card->TurnFaceUp();
    co_await Seconds(kRevealGap);
  }
  co_await Seconds(kRevealRest);
  GameManager::Instance()->handRevealPending = false;
}

void Player::FadeHandCards(bool fadeIn) {
  if (!mine()) return;
  for (Card* card : handCards) card->set_touchable(fadeIn);
}
