// The hands that this device is not shown. In a room a device sees only its own seat's cards; the
// others hold cards that stand in for theirs, face down, drawn from what this device has not seen.
// A card becomes known as it leaves a hand, and takes the place of the one that stood in for it.

#include <algorithm>

#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/seats/player.h"

namespace {

// Both cards change places wherever they are.
void Exchange(rules::Table& table, rules::Card a, rules::Card b) {
  const auto exchange = [&](rules::Card& card) {
    if (card == a) {
      card = b;
    } else if (card == b) {
      card = a;
    }
  };
  std::ranges::for_each(table.deck, exchange);
  for (rules::Hand& hand : table.hands) std::ranges::for_each(hand, exchange);
}

// Where a card lies in a hand, and how it shows there.
struct Look {
  CardPose rest;
  bool highlighted, greyed;

  explicit Look(const Card& card)
      : rest(card.restPose()), highlighted(card.highlighted()), greyed(card.greyed()) {}

  void Give(Card& card, Player& seat) const {
    card.DealTo(&seat);
    card.SettleAt(rest);
    card.set_greyed(greyed);
    card.HighlightOff();
    if (highlighted) card.HighlightOn();
  }
};

}  // namespace

// A card that this device has not seen is still in the deck, or in a hidden hand. Each of the two
// takes the other's place, both in the deck's order and on the table; the table as the turn
// opened changes with them. `standIn` lies where `known` belongs: a hidden hand or the pile.
bool GameManager::Exchange(Card& known, Card& standIn) {
  if (&known == &standIn) return true;
  Player* holder = known.IsInHand() ? known.owner() : nullptr;
  Player* seat = standIn.IsInHand() ? standIn.owner() : nullptr;
  const auto position = std::ranges::find(deck_->cards, &known);
  const auto standInPosition = std::ranges::find(deck_->cards, &standIn);
  const bool unseen =
      holder ? holder->HandHidden() : position < deck_->cards.begin() + deck_->index;
  if (!unseen || position == deck_->cards.end() || standInPosition == deck_->cards.end()) {
    DebugLogger.LogError(Format("Reveal: card {0} was played, but this device saw it elsewhere",
                                known.face().Code()));
    return false;
  }

  const int heldAt = holder ? holder->IndexOf(&known) : -1;
  const int standInAt = seat ? seat->IndexOf(&standIn) : -1;
  const Look knownLook(known), standInLook(standIn);
  const CardPose onPile = standIn.pose();
  std::iter_swap(position, standInPosition);
  if (seat) seat->handCards[standInAt] = &known;
  if (holder) holder->handCards[heldAt] = &standIn;
  if (seat) {
    standInLook.Give(known, *seat);
  } else {
    known.LayOnPile();
    known.set_pose(onPile);
  }
  if (holder) {
    knownLook.Give(standIn, *holder);
  } else {
    standIn.HighlightOff();
    standIn.ReturnToDeck();
  }
  if (turnStart_) ::Exchange(*turnStart_, known.face(), standIn.face());
  return true;
}

bool GameManager::Reveal(Player& seat, int handIndex, int deckIndex) {
  if (!seat.HandHidden() || handIndex < 0 || handIndex >= std::ssize(seat.handCards) ||
      deckIndex < 0 || deckIndex >= rules::kDeckSize) {
    return false;
  }
  return Exchange(*deck_->originalCards[deckIndex], *seat.handCards[handIndex]);
}

void GameManager::NoteTakenFromHiddenHand(Card* card) { takenStandIn_ = {card, turnCount()}; }

void GameManager::ReceiveTakenCard(int turn, int deckIndex) {
  if (takenStandIn_.first && takenStandIn_.second == turn && deckIndex >= 0 &&
      deckIndex < rules::kDeckSize) {
    takenCard_ = deckIndex;
  }
}

// Once the card that this device's Queen took has come to rest on the pile.
void GameManager::RevealTakenCard() {
  if (!takenCard_ || deck_->throwing) return;
  Card* standIn = std::exchange(takenStandIn_, {}).first;
  Exchange(*deck_->originalCards[*std::exchange(takenCard_, std::nullopt)], *standIn);
}

void GameManager::ReceiveThrownHand(int turn, int seat, std::vector<int> cards) {
  std::erase_if(thrown_, [this](const auto& entry) { return entry.first < turnCount(); });
  thrown_[turn] = {seat, std::move(cards)};
}

bool GameManager::ThrowHiddenHandIfDead(Player& seat) {
  std::erase_if(thrown_, [this](const auto& entry) { return entry.first < turnCount(); });
  const auto found = thrown_.find(turnCount());
  if (found == thrown_.end() || found->second.first != seat.playerIndex) return false;
  const std::vector<int> cards = std::move(found->second.second);
  thrown_.erase(found);
  if (cards.size() != seat.handCards.size()) {
    DebugLogger.LogError(Format("ThrowHiddenHandIfDead: seat {0} threw {1} cards, not {2}",
                                seat.playerIndex, cards.size(), seat.handCards.size()));
  }
  for (int i = 0; i < std::min(std::ssize(cards), std::ssize(seat.handCards)); ++i) {
    Reveal(seat, i, cards[i]);
  }
  // The turn passes without a decision, so there is nothing to check it against.
  turnStart_.reset();
  while (!seat.handCards.empty()) seat.handCards.front()->ThrowCard(false);
  return true;
}
