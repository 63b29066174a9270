// Playing a card.

#include "game/cards/card.h"

#include <algorithm>

#include "game/board/pawn.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

bool Card::IsInHand() const { return owner_ && owner_->IndexOf(this) >= 0; }

bool Card::Does(rules::Option::Kind kind) const {
  return rules::OptionsOf(face(), MatchStatics::ComplexMode).front().kind == kind;
}

bool Card::IsPossible(rules::Option option) const {
  const Player* next = Player::At(rules::NextSeat(owner_->playerIndex));
  return rules::IsPossible(option, GameManager::Instance()->board(), owner_->localIndex,
                           next && !next->handCards.empty());
}

std::vector<rules::Choice> Card::Choices() const {
  const rules::Board board = GameManager::Instance()->board();
  const Player* next = Player::At(rules::NextSeat(owner_->playerIndex));
  // A card that has left the hand is asked about on its own.
  const int index = owner_->IndexOf(this);
  const rules::Hand hand = index >= 0 ? owner_->hand() : rules::Hand{face()};
  return rules::CardChoices({.board = board,
                             .seat = owner_->localIndex,
                             .hand = hand,
                             .nextHandSize = next ? static_cast<int>(next->handCards.size()) : 0,
                             .complex = MatchStatics::ComplexMode},
                            std::max(index, 0));
}

bool Card::CanActivate() {
  return IsPossible(rules::OptionsOf(face(), MatchStatics::ComplexMode).front());
}

void Card::Activate() { WalkOwnPawn(face().Steps()); }

void Card::StartActivate() {
  MatchStatics::CardActive = this;
  owner_->state = PlayerState::Waiting;
  SetActivated(CanActivate());
  if (!activated_) return EndActive();

  if (owner_->mine()) MatchEvents::CardPlayed.Raise(value);
  ThrowCard(true);
  Activate();
}

void Card::SetActivated(bool activated) {
  activated_ = activated;
  if (!activated) GameManager::Instance()->movementInfo.type = rules::MovementMessageType::Discard;
}

void Card::EndActive() {
  if (MatchStatics::CardActive != this) return;
  if (owner_->decidedHere()) GameManager::Instance()->SendMovement(face().DeckIndex());
  ThrowCard(true);
  MatchStatics::CardActive = nullptr;
  MatchEvents::CardEnded.Raise(this);
  owner_->EndTurn();
}

std::vector<Pawn*> Card::GetMovablePawns(int distance) const {
  return Pawn::Of(
      rules::MovablePawns(GameManager::Instance()->board(), owner_->localIndex, distance));
}

void Card::WalkOwnPawn(int distance) {
  steps = distance;
  WalkOneOf(GetMovablePawns(steps),
            [this](const Pawn* pawn) { return SelectPawnConditions(pawn); });
}

void Card::WalkOneOf(const std::vector<Pawn*>& pawns, CanPawnCallBack canSelect) {
  if (pawns.size() == 1) return MoveSelectedPawn(pawns.front());
  owner_->SelectPawn(Bind([this](Pawn* pawn) { MoveSelectedPawn(pawn); }), std::move(canSelect));
}

bool Card::SelectPawnConditions(const Pawn* pawn) const {
  if (!owner_) return false;
  const std::vector<Pawn*> movable = GetMovablePawns(steps);
  return std::ranges::find(movable, pawn) != movable.end();
}

void Card::MoveSelectedPawn(Pawn* pawn) {
  pawn->Move(steps, Bind([this] { EndActive(); }));
}
