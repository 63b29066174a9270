#pragma once

#include <QPointF>

#include "engine/component.h"

class Card;
class Pawn;
class Player;

// Turns the local player's touches into the turn actions of a seat, and plays for a player whose
// time has run out. Points are in table units.
class HumanInput : public Component {
 public:
  explicit HumanInput(Player& seat) : seat_(seat) {}

  // `touched` is the card under the finger, if any. False when the touch means nothing here.
  bool Press(QPointF point, Card* touched);
  void Move(QPointF point) { pointer_ = point; }
  void Release(QPointF point);

  void CheckTimeOut();
  // The finger that played a card must not pick a pawn when it lifts.
  void DisarmPawnPress() { pawnPressArmed_ = false; }
  // Lets go of the dragged card, which returns to the hand.
  void DropCard();
  // Forgets the touch in progress.
  void Forget();

 private:
  bool IsListening() const;
  bool IsTimeUp() const;
  void TakeUp(Card* card);
  Routine Follow();
  bool IsSwipeUp() const;
  void ReleaseCard(Card* card);
  void PlayDraggedCard();
  void ReleasePawnPick();
  Pawn* ClosestSelectablePawn() const;

  Player& seat_;
  QPointF pointer_;

  Weak<Card> pressedCard_;
  Weak<Card> draggableCard_;
  bool canActivate_ = false;
  QPointF dragStartPointer_;
  QPointF grip_;  // From the finger to the card's centre.
  double dragStartTime_ = 0;
  RoutineHandle follow_;

  bool awaitingCardGestureRelease_ = false;
  double cardGestureEndTime_ = -1;
  bool pawnPressArmed_ = false;
  double pawnPressTime_ = 0;
};
