#pragma once

#include <vector>

#include "engine/component.h"
#include "game/rules/board.h"

class Pawn;
class Player;

// The home of one seat's four pawns, at a fixed place on the screen.
class Base : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  VIEW_STATE(int, baseIndex)  // The seat that sits here.
  // In table units.
  Q_PROPERTY(QPointF center READ Center CONSTANT)
  Q_PROPERTY(QPointF start READ StartPoint CONSTANT)
  Q_PROPERTY(QVariantList lane READ LanePoints CONSTANT)

 public:
  static Base* OfSeat(int seat);

  explicit Base(int screenSeat);

  int screenSeat() const { return screenSeat_; }
  // Who moves these pawns: the seat, and its partner once the seat has won.
  Player* owner() const;

  int GetLocalPlaceAt(rules::PawnPlace place) const;
  rules::PawnPlace GetGlobalPlaceAt(int localPlace) const;

  // Seats the base with four new pawns, on `places` if it has any.
  void Init(int seat);
  // Dresses the pawns in their owner's marble set.
  void UpdateMarbles();
  // Sends pawn 1, 2 or 3 straight into the lane, one a second.
  void QuickModeEffect(int pawn);
  void StopPawns();

  std::vector<Pawn*> unSortedPawns;      // In creation order.
  std::vector<rules::PawnPlace> places;  // From the room state, for the next `Init`.

 private:
  QPointF Center() const;
  QPointF StartPoint() const;
  QVariantList LanePoints() const;

  const int screenSeat_;
};
