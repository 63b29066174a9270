/*
 * Turns a touch into a card play, a raised card or a pawn pick. Press records the touch and, by
 * the seat's state, takes up a card or arms a pawn pick; Follow then drags the card frame by frame
 * and plays it on a swipe, and Release settles whatever is left. IsListening gates the turn
 * actions. Apart from touches, CheckTimeOut hands an expired turn to the default AI.
 */
#include "game/seats/human_input.h"

#include <QLineF>
#include <algorithm>

#include "engine/clock.h"
#include "game/board/pawn.h"
#include "game/bot/ai_player.h"
#include "game/cards/card.h"
#include "game/cards/queen.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_room.h"
#include "game/match_screen.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

namespace {

// A tap shorter than this leaves the card in place. Follow therefore misses a swipe that ends
// sooner, and ReleaseCard catches it.
constexpr double kFollowDelay = 0.15;
constexpr double swipeUpDistance = 30;
constexpr double swipeUpTimeWindow = 0.35;
constexpr double kRestZoneHeight = 90;
constexpr double kDoubleTapTime = 0.2;
constexpr double PostSwipeTapGrace = 0.3;
constexpr double pawnSelectionRadius = 26;

bool CountsInactivity() { return !GameManager::Instance()->InFriendlyLobby(); }

void NoteActivity() {
  if (CountsInactivity()) GameManager::Instance()->inactivityPlayCount = 0;
}

bool TableIsCovered() {
  return MatchScreen::Current().OccludeTouches() || MatchScreen::Current().IsChooserOpen();
}

}  // namespace

bool HumanInput::IsTimeUp() const {
  return MatchRoom::IsInRoom() && MatchScreen::Current().IsOutOfTime(seat_.localIndex);
}

bool HumanInput::IsListening() const { return seat_.mine() && seat_.MayDecide() && !IsTimeUp(); }

void HumanInput::CheckTimeOut() {
  if (!IsTimeUp() || Player::ActionInFlight()) return;
  GameManager& game = *GameManager::Instance();
  // The flag makes a turn count once, however often the check runs after the time is up.
  if (!game.addedInactivityCountThisTurn && !MatchStatics::Reconnecting() && CountsInactivity()) {
    game.addedInactivityCountThisTurn = true;
    if (++game.inactivityPlayCount >= MatchStatics::INACTIVITY_PLAY_THRESHOLD) {
      MatchEvents::InactivityKick.Raise();
    }
  }
  // The kick leaves the room, which may have ended the seat.
  if (!IsDestroyed() && seat_.MayDecide()) AIPlayer::DefaultAI(seat_);
}

bool HumanInput::Press(QPointF point, Card* touched) {
  pointer_ = point;
  const bool ownCard = touched && touched->owner() == &seat_;
  // Set even when the seat may not act, so that a card can still be raised for inspection out of
  // turn.
  pressedCard_ = ownCard ? touched : nullptr;
  canActivate_ = false;
  if (!IsListening()) return ownCard;

  switch (seat_.state) {
    case PlayerState::Playing:
    case PlayerState::Discarding:
      if (ownCard && !TableIsCovered()) TakeUp(touched);
      return ownCard;
    case PlayerState::SelectingPawn:
      pawnPressArmed_ = true;
      pawnPressTime_ = Clock::Time();
      // The pick is armed even with no pawn in reach here, because the pawn is chosen by where the
      // finger lifts.
      return ClosestSelectablePawn() != nullptr;
    case PlayerState::DiscardFromOther:
      if (auto* queen = GameManager::Instance()->ActiveCardAs<Queen>();
          queen && touched && queen->Take(touched)) {
        return true;
      }
      return ownCard;
    default:
      return ownCard;
  }
}

// A card may be taken up when the rules list an action of it: with nothing playable, or under a
// forced discard, that is any card.
void HumanInput::TakeUp(Card* card) {
  const std::vector<rules::Action> legal = seat_.LegalActions();
  canActivate_ =
      std::ranges::find(legal, seat_.IndexOf(card), &rules::Action::handIndex) != legal.end();
  if (!canActivate_) return;

  draggableCard_ = card;
  dragStartPointer_ = pointer_;
  // Kept so that the card does not jump to centre itself under the finger.
  grip_ = card->placed().position - pointer_;
  dragStartTime_ = Clock::Time();
  card->set_held(true);
  // An earlier Follow may still be in its delay, and two would drive the same card.
  follow_.Stop();
  follow_ = Start(Follow());
}

Routine HumanInput::Follow() {
  co_await Seconds(kFollowDelay);
  while (draggableCard_ && draggableCard_->IsInHand()) {
    if (pointer_ != dragStartPointer_) draggableCard_->DragTo(pointer_ + grip_);
    if (IsSwipeUp() && IsListening()) co_return PlayDraggedCard();
    co_await NextFrame();
  }
}

// Measured from where the finger went down, so that a tap high on a card is no swipe; and as the
// hand is measured, which the camera does not move.
bool HumanInput::IsSwipeUp() const {
  const TableLayout& layout = *GameManager::Instance()->layout();
  // Screen y grows downwards, so a finger going from 500 to 465 has risen 35, enough for a swipe
  // within the time window.
  const double rise =
      layout.ToRest({dragStartPointer_}).position.y() - layout.ToRest({pointer_}).position.y();
  return rise >= swipeUpDistance && Clock::Time() - dragStartTime_ <= swipeUpTimeWindow;
}

void HumanInput::Release(QPointF point) {
  pointer_ = point;
  // ReleaseCard must run before DropCard, which empties the draggableCard_ it compares with. After
  // a play that pointer is already empty, and DropCard does nothing.
  if (Card* card = std::exchange(pressedCard_, nullptr)) ReleaseCard(card);
  DropCard();
  // Moves the end of the gesture from the moment of play to the lift of the finger, before
  // ReleasePawnPick reads it.
  if (std::exchange(awaitingCardGestureRelease_, false)) cardGestureEndTime_ = Clock::Time();
  if (std::exchange(pawnPressArmed_, false)) ReleasePawnPick();
}

void HumanInput::ReleaseCard(Card* card) {
  if (TableIsCovered() || !seat_.mine() || !card->IsInHand()) return;
  MatchEvents::CardTapped.Raise();

  const bool tappedAgain = Clock::Time() - card->lastTapTime <= kDoubleTapTime;
  const bool inRestZone =
      card->restPose().position.y() - card->pose().position.y() < kRestZoneHeight;
  const bool playable = card == draggableCard_ && IsListening();
  // Written only after tappedAgain is worked out, or each tap would count as a double tap.
  card->lastTapTime = Clock::Time();
  // A card resting at y 600 and let go at 500 is 100 above its place and is played; at 550 it is
  // still in the rest zone, and a single slow tap only toggles it.
  if (playable && (IsSwipeUp() || tappedAgain || !inRestZone)) {
    PlayDraggedCard();
  } else if (inRestZone && !tappedAgain) {
    card->ToggleSelect(canActivate_);
  }
}

void HumanInput::PlayDraggedCard() {
  // Emptied first, so that the coming Release does not send the played card back to the hand.
  Card* card = std::exchange(draggableCard_, nullptr);
  card->set_held(false);
  awaitingCardGestureRelease_ = true;
  cardGestureEndTime_ = Clock::Time();
  NoteActivity();
  if (seat_.state == PlayerState::Discarding) {
    seat_.DiscardCard(seat_.IndexOf(card));
  } else {
    seat_.ActivateCard(seat_.IndexOf(card));
  }
}

void HumanInput::DropCard() {
  Card* card = std::exchange(draggableCard_, nullptr);
  if (!card) return;
  card->set_held(false);
  if (card->IsInHand()) card->ReturnToRest();
}

void HumanInput::Forget() {
  DropCard();
  pressedCard_ = nullptr;
  pawnPressArmed_ = false;
}

void HumanInput::ReleasePawnPick() {
  // The press time counts, not the lift: after a card gesture that ended at 10.0, a press at 10.2
  // is ignored and one at 10.4 may pick.
  if (!IsListening() || pawnPressTime_ - cardGestureEndTime_ <= PostSwipeTapGrace) return;
  if (const Pawn* pawn = ClosestSelectablePawn()) {
    seat_.Pick(pawn);
    NoteActivity();
  }
}

Pawn* HumanInput::ClosestSelectablePawn() const {
  Pawn* closest = nullptr;
  // The reach shrinks to each closer pawn, so the nearest wins; a pawn at exactly the radius is
  // out of reach.
  double reach = pawnSelectionRadius;
  for (Pawn* pawn : seat_.SelectablePawns()) {
    const double distance = QLineF(pointer_, pawn->position()).length();
    if (distance < reach) {
      closest = pawn;
      reach = distance;
    }
  }
  return closest;
}
