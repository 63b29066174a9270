// A seat's side of the turn: its opening, the turn actions and its end.

#include <algorithm>

#include "engine/random.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "game/board/base.h"
#include "game/board/pawn.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "game/rules/card_rules.h"
#include "game/seats/human_input.h"
#include "game/seats/player.h"

namespace {

using GameState = GameManager::GameState;

// Seconds between showing a turn and accepting its decision; the discard prompt is given the same
// delay.
constexpr double kWindowDelay = 1;
constexpr double aiDelayFriendly = 1;
constexpr double aiDelayCompetitiveMin = 0.5;
constexpr double aiDelayCompetitiveMax = 4;

GameManager& Game() { return *GameManager::Instance(); }

}  // namespace

// Runs the opening in a fixed order: a skipped seat leaves first, then a useless hand is thrown,
// and only a seat that still holds cards gets a decision window. The window opens a second later,
// so `myTurn` is not set here.
void Player::StartTurn() {
  Game().gameState = GameState::StartTurn;
  MatchEvents::TurnOpening.Raise(this);
  emptyHandSince.reset();
  FadeHandCards(true);

  // The skip is used up here, before the hand is checked, so a skipped seat keeps its cards.
  if (state == PlayerState::Skip) {
    state = PlayerState::Waiting;
    return EndTurn();
  }
  // A seat that must discard keeps that state and skips the check, because it may have to give up
  // a card that it could not play.
  if (state != PlayerState::Discarding) FirstTurnCheck();
  // Catches both a hand that was empty already and one that the check has just thrown away.
  if (handCards.empty()) return EndTurn();
  if (state != PlayerState::Discarding) state = PlayerState::Playing;

  ShowTurn();
  windowOpening_.Stop();
  windowOpening_ = After(kWindowDelay, [this] { StartUpdating(); });
  cardOptions.clear();
  selectCallBack_ = {};
  currentAction = {};
  decidedHere_ = false;
}

// Throws the whole hand when no card in it can still be of use. The loop takes the front card
// until none is left, so it relies on `ThrowCard` removing the card from `handCards`.
void Player::FirstTurnCheck() {
  if (Game().activeCard()) return;
  // The room, which sees the hand, says whether it is dead.
  if (HandHidden()) return void(Game().ThrowHiddenHandIfDead(*this));
  if (rules::CanStillBeUseful(Game().board(), localIndex, hand(), Game().setup().complex)) return;
  while (!handCards.empty()) handCards.front()->ThrowCard(false);
}

void Player::ShowTurn() {
  if (state == PlayerState::Discarding && mine()) {
    MatchEvents::DiscardPromptShown.Raise(false, kWindowDelay);
    Game().shade()->ShowDarkOverlay(TableShade::IsolationType::MyCards);
  }
  for (Card* card : handCards) {
    // Only the seat shown at the bottom is greyed; the highlight is set on the cards of whichever
    // seat has the turn.
    if (localIndex == 0) card->set_greyed(!card->CanActivate());
    card->HighlightOn();
  }
  MatchEvents::TurnStarted.Raise(this);
}

// Opens the decision window. From here `ActivateCard` and `DiscardCard` accept a choice, until
// `FinishTurn` or `CloseDecisionWindow` clears `myTurn`.
void Player::StartUpdating() {
  myTurn = true;
  Game().gameState = GameState::WaitingForPlayer;
  aiTimer_ = Game().InFriendlyLobby()
                 ? aiDelayFriendly
                 : Random::Shared().Range(aiDelayCompetitiveMin, aiDelayCompetitiveMax);
  playableCard = std::ranges::any_of(handCards, &Card::CanActivate);
}

// A bad index asks for a resync, and is logged only if that request returns true.
bool Player::CheckHandIndex(int handIndex, const char* action) const {
  if (handIndex >= 0 && handIndex < std::ssize(handCards)) return true;
  if (Game().RequestResync()) {
    VlDebugLogger::General().LogError(Format("{0}:{1}: Invalid card index {2} (hand size {3})",
                                             "Player", action, handIndex, handCards.size()));
  }
  return false;
}

// Refused outside the window or while another card is active, as the seat and the room may then
// disagree; hence the resync. The index is recorded before the card starts, while it still matches
// the hand.
void Player::ActivateCard(int handIndex, std::optional<rules::Choice> plan) {
  if (!myTurn || Game().activeCard()) {
    if (Game().RequestResync()) {
      VlDebugLogger::General().LogError(
          "Player:ActivateCard: Activating card at wrong turn. Reinitializing game");
    }
    return;
  }
  if (!CheckHandIndex(handIndex, "ActivateCard")) return;
  currentAction.c = handIndex;
  decidedHere_ = true;
  Game().gameState = GameState::WaitingForCard;
  handCards[handIndex]->StartActivate(std::move(plan));
}

void Player::DiscardCard(int handIndex) {
  if (!myTurn || !CheckHandIndex(handIndex, "DiscardCard")) return;
  MatchEvents::DiscardPromptHidden.Raise();
  Game().shade()->HideDarkOverlay();
  currentAction.c = handIndex;
  decidedHere_ = true;

  // The card is fetched before anything can shift the hand's indices, and made the active one
  // before it is ended without its effect being activated.
  Card* card = handCards[handIndex];
  Game().SetActiveCard(card);
  card->SetActivated(false);
  card->EndActive();
  MatchEvents::NoticeShown.Raise(ActionNotice::Discard);
}

// Nothing is selectable yet on return: `OpenPick` stores the callbacks and changes the state at
// the end of the frame.
void Player::SelectPawn(PawnCallBack callBack, CanPawnCallBack canSelect) {
  Start(OpenPick(std::move(callBack), std::move(canSelect)));
}

// Waits, so that a pick asked for by the handler of the last one is not closed along with it.
Routine Player::OpenPick(PawnCallBack callBack, CanPawnCallBack canSelect) {
  co_await EndOfFrame();
  selectCallBack_ = std::move(callBack);
  canSelectCallBack = std::move(canSelect);
  state = PlayerState::SelectingPawn;
  input_->DisarmPawnPress();
  FadeHandCards(false);
  if (!mine()) co_return;

  MatchEvents::CardMessageShown.Raise(Game().activeCard());
  // A Jack's second pick offers other pawns than its first.
  for (Pawn* pawn : Pawn::GetAllActivePawns()) pawn->HighlightOff();
  for (Pawn* pawn : SelectablePawns()) pawn->HighlightOn();
}

// The state is tested first, so the filter is not called when no pick is open and it may be empty.
std::vector<Pawn*> Player::SelectablePawns() const {
  if (state != PlayerState::SelectingPawn) return {};
  std::vector<Pawn*> pawns = Pawn::GetAllActivePawns();
  std::erase_if(pawns, [this](const Pawn* pawn) { return !canSelectCallBack(pawn); });
  return pawns;
}

// Names the pawn by its owner's seat and its number, the pair that `PunSelect` records and
// resolves again.
void Player::Pick(const Pawn* pawn) {
  PunSelect(pawn->ownedBase()->owner()->playerIndex, pawn->id().index);
}

void Player::PunSelect(int indexOfPlayer, int indexOfPawn) {
  if (state != PlayerState::SelectingPawn) return;
  currentAction.p.push_back(indexOfPlayer);
  currentAction.m.push_back(indexOfPawn);
  // Left before the handler runs, so a repeated pick falls at the guard above.
  state = PlayerState::Waiting;

  // Asked before the handler runs, since the card may no longer be the active one afterwards. A
  // swapping card keeps its message and highlights for the second pick.
  const bool swapping = Game().activeCard()->Swaps();
  // The member is emptied before the call, so whatever the handler stores there is not wiped
  // afterwards.
  std::exchange(selectCallBack_, {})(At(indexOfPlayer)->ownedPawns()->unSortedPawns[indexOfPawn]);
  if (!swapping) {
    MatchEvents::CardMessageHidden.Raise();
    if (mine()) std::ranges::for_each(Pawn::GetAllActivePawns(), &Pawn::HighlightOff);
  }
  FadeHandCards(true);
}

// A range test: it relies on the enum listing the option states together, from the Ace's to the
// King's.
bool Player::IsChoosingOption() const {
  return state >= PlayerState::SelectWhatToDoWithAce &&
         state <= PlayerState::SelectWhatToDoWithKing;
}

// A chooser that is still sliding away may be tapped again, or after the time ran out.
void Player::PunSelectOption(int option) {
  if (!IsChoosingOption() || option < 0 || option >= std::ssize(cardOptions)) return;
  // A copy, so the handler may clear or refill `cardOptions` while it runs.
  const CallBack chosen = cardOptions[option];
  if (!chosen) return;
  currentAction.o = option;
  state = PlayerState::Waiting;
  chosen();
}

// Stops a window that is still due to open, which would otherwise set `myTurn` after the end.
// Cleans up at once and leaves the handover to `FinishTurn`; calling this again restarts that
// routine instead of running two.
void Player::EndTurn() {
  windowOpening_.Stop();
  GameManager& game = Game();
  // A local turn that added nothing to the inactivity count resets it to 0; the flag is then
  // cleared for the next turn.
  if (mine() && !game.addedInactivityCountThisTurn) game.inactivityPlayCount = 0;
  game.addedInactivityCountThisTurn = false;
  Game().gameState = GameState::EndTurn;

  FadeHandCards(true);
  input_->DropCard();
  Game().shade()->HideDarkOverlay();
  MatchEvents::Cleaned.Raise();
  std::ranges::for_each(Pawn::GetAllPawns(), &Pawn::HighlightOff);
  endRoutine_.Stop();
  endRoutine_ = Start(FinishTurn());
}

Routine Player::FinishTurn() {
  co_await EndOfFrame();
  myTurn = false;
  state = PlayerState::Waiting;
  for (Card* card : handCards) {
    card->HighlightOff();
    if (localIndex == 0) card->set_greyed(true);
  }
  MatchEvents::TurnEnded.Raise(this);
  // The next turn must not begin while a pawn still moves or a card is still active.
  co_await Until([] { return !Game().pawnMoving && !Game().activeCard(); });
  Game().NextTurn();
}

// Also stops a pending opening, which would set `myTurn` again.
void Player::CloseDecisionWindow() {
  windowOpening_.Stop();
  myTurn = false;
}

// Drops the turn without ending it: neither `TurnEnded` is raised nor `NextTurn` called. The
// callbacks are emptied so that no late pick or option reaches the abandoned card.
void Player::ClearStaleTurnState() {
  CloseDecisionWindow();
  StopRoutines();
  input_->Forget();
  state = PlayerState::Waiting;
  decidedHere_ = false;
  selectedCard = nullptr;
  selectCallBack_ = {};
  canSelectCallBack = {};
  cardOptions.clear();
}
