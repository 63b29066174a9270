#pragma once

#include <array>

#include "engine/component.h"
#include "engine/instance.h"
#include "engine/owner.h"
#include "game/rules/turns.h"

class Player;

// The table's four seats, kept together by the table that is being set: the match controller makes
// them for a match on this device alone, and the room as it seats its players, ahead of the match
// scene. They go together when a scene other than the match's is loaded or the match values are
// reset, so that the next match, with a room or without, begins with none of them.
class Seats : public Component, public Instancer<Seats> {
  Q_OBJECT

 public:
  // The seats of the table that is set, made empty when there is none.
  static Seats& OfTable();
  // Null while no table is set.
  static Seats* IfAny();

  // Makes the seat `index`, ending any that was there.
  Player* Make(int index);
  // Null for a seat that is missing or destroyed.
  Player* At(int index) const;

 private:
  void OnCreate() override;

  std::array<Weak<Player>, rules::kSeats> seats_;
  bool sceneLeft_ = false;  // A scene load has begun, and is not yet done.
};
