// Playing a card.

#include "game/cards/card.h"

#include <algorithm>

#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "game/board/pawn.h"
#include "game/cards/deck.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

bool Card::IsInHand() const { return owner_ && owner_->IndexOf(this) >= 0; }

// The cast is unchecked and relies on the card being a child of its deck.
Deck& Card::deck() const { return *static_cast<Deck*>(Parent()); }

bool Card::Does(rules::Option::Kind kind) const {
  // Looks at the card's first option only; a kind that is listed later does not count.
  return rules::OptionsOf(face(), GameManager::Instance()->setup().complex).front().kind == kind;
}

std::vector<rules::Choice> Card::Choices() const {
  const rules::Board board = GameManager::Instance()->board();
  // A card that has left the hand is asked about on its own.
  const int index = owner_->IndexOf(this);
  const rules::Hand hand = index >= 0 ? owner_->hand() : rules::Hand{face()};
  const rules::Decision decision = owner_->DecisionOn(board, hand);
  const ChoicesAsked asked{board, decision.seat, std::max(index, 0), decision.nextHandSize,
                           decision.complex};
  // The face is not part of the key, because the answer is kept per card and a card's value and
  // type are constant.
  if (!lastChoices_ || lastChoices_->first != asked) {
    lastChoices_.emplace(asked, rules::CardChoices(decision, asked.handIndex));
  }
  return lastChoices_->second;
}

bool Card::CanActivate() { return !Choices().empty(); }

void Card::Activate() { WalkOneOf(NextPawns(), face().Steps()); }

void Card::StartActivate(std::optional<rules::Choice> plan) {
  // Comes first, because EndActive ignores a card that is not the active one, and the early exit
  // below relies on it.
  GameManager::Instance()->SetActiveCard(this);
  owner_->state = PlayerState::Waiting;
  // A snapshot for the whole play: picks only filter this list, so it has to be filled, and the
  // old picks dropped, before Activate asks for pawns.
  choices_ = Choices();
  picks_ = {};
  plan_.reset();
  SetActivated(CanActivate());
  if (!activated_) return EndActive();

  if (owner_->mine()) MatchEvents::CardPlayed.Raise(value);
  ThrowCard(true);
  // Precedes Activate, which may take a lone pawn at once; the plan is thus checked while all ways
  // are still open.
  if (plan) FollowPlan(*plan);
  Activate();
}

void Card::FollowPlan(const rules::Choice& plan) {
  // A plan that does not fit the picks made so far is logged and not taken up, and plan_ stays as
  // it was.
  if (const std::vector<rules::Choice> open = OpenChoices();
      std::ranges::find(open, plan) == open.end()) {
    VlDebugLogger::General().LogError(
        Format("{0}:{1}: the plan is not a way to play {2} now, leaving the picks open", "Card",
               "FollowPlan", face().Code()));
    return;
  }
  plan_ = plan;
}

bool Card::PlayOn() {
  if (!plan_ || !IsAsked()) return false;
  // The answer may end the card, and the plan with it.
  const rules::Choice plan = *plan_;
  AnswerFromPlan(plan);
  return true;
}

bool Card::IsAsked() const {
  if (GameManager::Instance()->activeCard() != this || Player::ActionInFlight()) return false;
  return owner_->IsChoosingOption() || owner_->state == PlayerState::SelectingPawn ||
         owner_->state == PlayerState::DiscardFromOther;
}

void Card::AnswerFromPlan(const rules::Choice& plan) {
  // Tested ahead of the general option question, which is answered by slot. Shares count from 1
  // and options from 0, so a share of 3 is option 2.
  if (owner_->state == PlayerState::SelectWhatToDoWithSeven) {
    return owner_->PunSelectOption(plan.share - 1);
  }
  if (owner_->IsChoosingOption()) return owner_->PunSelectOption(plan.slot);
  if (owner_->state != PlayerState::SelectingPawn) return;

  // The number of pawns picked so far tells which of the plan's two is being asked for.
  const std::optional<rules::PawnId> pawn = picks_.pawns.empty() ? plan.first : plan.second;
  const std::vector<Pawn*> open = owner_->SelectablePawns();
  if (pawn && std::ranges::find(open, Pawn::Of(*pawn)) != open.end()) {
    return owner_->Pick(Pawn::Of(*pawn));
  }
  // Left to the owner, who plans again from what is still open.
  VlDebugLogger::General().LogError(Format(
      "{0}:{1}: the plan's pawn cannot be picked, dropping the plan", "Card", "AnswerFromPlan"));
  plan_.reset();
}

void Card::SetActivated(bool activated) { activated_ = activated; }

void Card::EndActive() {
  // Also stops a second call, since the active card is cleared below.
  if (GameManager::Instance()->activeCard() != this) return;
  plan_.reset();
  // Played reads the picks and the owner's current action, so the move is sent before the card is
  // put away and the turn ends. Only the side that decided the move sends it.
  if (owner_->decidedHere()) GameManager::Instance()->SendMovement(Played(), face().DeckIndex());
  ThrowCard(true);
  // Cleared before the event and EndTurn, so whatever they set off already finds no active card.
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

std::vector<rules::Choice> Card::OpenChoices() const {
  std::vector<rules::Choice> open;
  // A pick not yet made rules nothing out. Once a second pawn is picked, ways without one drop
  // out, as an empty optional equals no pawn.
  const auto pickedAs = [this](std::size_t order, const std::optional<rules::PawnId>& pawn) {
    return picks_.pawns.size() <= order || picks_.pawns[order] == pawn;
  };
  for (const rules::Choice& choice : choices_) {
    if ((!picks_.slot || choice.slot == *picks_.slot) && pickedAs(0, choice.first) &&
        pickedAs(1, choice.second) && (!picks_.share || choice.share == *picks_.share) &&
        (!picks_.otherCard || choice.action.otherCardIndex == *picks_.otherCard)) {
      open.push_back(choice);
    }
  }
  return open;
}

rules::Action Card::Played() const {
  const int handIndex = owner_->currentAction.c;
  if (activated_) {
    const std::vector<rules::Choice> open = OpenChoices();
    const auto same = [&](const rules::Choice& choice) {
      return choice.action == open.front().action;
    };
    // Several open ways may come to the same action, and then any of them will do. The test for an
    // empty list has to come first, because all_of holds for an empty list and front needs an
    // element.
    if (!open.empty() && std::ranges::all_of(open, same)) return open.front().action;
    VlDebugLogger::General().LogError(
        Format("{0}:{1}: {2} ways to play {3} are still open, sending it as thrown", "Card",
               "Played", open.size(), face().Code()));
  }
  const int seat = owner_->localIndex;
  // Nothing has moved in a throw, so the seat's places are sent as they stand on the board.
  return {.handIndex = handIndex,
          .type = rules::MovementMessageType::Discard,
          .blocks = {{seat, GameManager::Instance()->board().places[seat]}}};
}

std::vector<Pawn*> Card::NextPawns() const {
  std::vector<Pawn*> pawns;
  for (const rules::Choice& choice : OpenChoices()) {
    // With nothing picked the first pawns are offered, with one picked its possible partners, and
    // after two the list stays empty.
    if (picks_.pawns.empty()) {
      AddOnce(pawns, choice.first);
    } else if (picks_.pawns.size() == 1) {
      AddOnce(pawns, choice.second);
    }
  }
  return pawns;
}

void Card::PickOneOf(std::vector<Pawn*> pawns, std::function<void(Pawn*)> picked) {
  const auto pick = [this, picked = std::move(picked)](Pawn* pawn) {
    // Recorded before the callback runs, so that NextPawns and OpenChoices called from it already
    // count this pawn.
    picks_.pawns.push_back(pawn->id());
    picked(pawn);
  };
  // A lone pawn is picked inside this call, so the callback may have run by the time it returns.
  if (pawns.size() == 1) return pick(pawns.front());
  owner_->SelectPawn(Bind(pick), [pawns = std::move(pawns)](const Pawn* pawn) {
    return std::ranges::find(pawns, pawn) != pawns.end();
  });
}

void Card::WalkOneOf(std::vector<Pawn*> pawns, int distance) {
  // Kept in the member because MoveSelectedPawn reads it only when the pawn is picked, which may
  // be much later.
  steps = distance;
  PickOneOf(std::move(pawns), [this](Pawn* pawn) { MoveSelectedPawn(pawn); });
}

void Card::MoveSelectedPawn(Pawn* pawn) {
  // The card ends from the callback given to Move, so until then it remains the active card with
  // its picks intact.
  pawn->Move(steps, Bind([this] { EndActive(); }));
}
