// Playing a card.

#include "game/cards/card.h"

#include <algorithm>

#include "game/board/pawn.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/seats/player.h"

bool Card::IsInHand() const { return owner_ && owner_->IndexOf(this) >= 0; }

bool Card::Does(rules::Option::Kind kind) const {
  return rules::OptionsOf(face(), GameManager::Instance()->setup().complex).front().kind == kind;
}

std::vector<rules::Choice> Card::Choices() const {
  const rules::Board board = GameManager::Instance()->board();
  // A card that has left the hand is asked about on its own.
  const int index = owner_->IndexOf(this);
  const rules::Hand hand = index >= 0 ? owner_->hand() : rules::Hand{face()};
  return rules::CardChoices(owner_->DecisionOn(board, hand), std::max(index, 0));
}

bool Card::CanActivate() { return !Choices().empty(); }

void Card::Activate() { WalkOneOf(FirstPawns(0), face().Steps()); }

void Card::StartActivate() {
  GameManager::Instance()->SetActiveCard(this);
  owner_->state = PlayerState::Waiting;
  choices_ = Choices();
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
  if (GameManager::Instance()->activeCard() != this) return;
  if (owner_->decidedHere()) GameManager::Instance()->SendMovement(face().DeckIndex());
  ThrowCard(true);
  GameManager::Instance()->SetActiveCard(nullptr);
  MatchEvents::CardEnded.Raise(this);
  owner_->EndTurn();
}

namespace {

void AddOnce(std::vector<Pawn*>& pawns, std::optional<rules::PawnId> pawn) {
  if (pawn && std::ranges::find(pawns, Pawn::Of(*pawn)) == pawns.end()) {
    pawns.push_back(Pawn::Of(*pawn));
  }
}

}  // namespace

std::vector<Pawn*> Card::FirstPawns(int slot) const {
  std::vector<Pawn*> pawns;
  for (const rules::Choice& choice : choices_) {
    if (choice.slot == slot) AddOnce(pawns, choice.first);
  }
  return pawns;
}

std::vector<Pawn*> Card::SecondPawns(rules::PawnId first, int share) const {
  std::vector<Pawn*> pawns;
  for (const rules::Choice& choice : choices_) {
    if (choice.first == first && choice.share == share) AddOnce(pawns, choice.second);
  }
  return pawns;
}

void Card::PickOneOf(std::vector<Pawn*> pawns, std::function<void(Pawn*)> picked) {
  if (pawns.size() == 1) return picked(pawns.front());
  owner_->SelectPawn(Bind(std::move(picked)), [pawns = std::move(pawns)](const Pawn* pawn) {
    return std::ranges::find(pawns, pawn) != pawns.end();
  });
}

void Card::WalkOneOf(std::vector<Pawn*> pawns, int distance) {
  steps = distance;
  PickOneOf(std::move(pawns), [this](Pawn* pawn) { MoveSelectedPawn(pawn); });
}

void Card::MoveSelectedPawn(Pawn* pawn) {
  pawn->Move(steps, Bind([this] { EndActive(); }));
}
