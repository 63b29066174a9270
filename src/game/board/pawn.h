#pragma once

#include <QColor>
#include <QPointF>
#include <vector>

#include "engine/component.h"
#include "game/board/pawn_effects.h"
#include "game/rules/action.h"
#include "game/rules/board.h"

class Base;
struct MarbleSetStats;

// One marble: where it stands, and its walks, jumps and kills played out over time. What it may do
// is for the rules to say.
class Pawn : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A base makes its pawns")
  VIEW_STATE(QPointF, position)  // In table units.
  VIEW_STATE(double, size)
  VIEW_STATE(double, angle)  // Degrees clockwise.
  VIEW_STATE(QString, picture)
  VIEW_STATE(QColor, tint, Qt::transparent)
  VIEW_STATE(bool, highlighted)
  VIEW_STATE(bool, swapMark)
  VIEW_STATE(bool, travelling)
  VIEW_PART(PawnEffects, effects)

 public:
  static constexpr double PAWN_SIZE = 0.325;
  static constexpr double PAWN_SIZE_IN_BASE = 0.47;

  // Ids are by screen seat, as in `GameManager::board`.
  static Pawn* Of(rules::PawnId id);
  static std::vector<Pawn*> Of(const rules::PawnIds& ids);
  static std::vector<Pawn*> GetAllPawns();
  // In board order: those out of the base, and those of them on the ring.
  static std::vector<Pawn*> GetAllActivePawns();
  static std::vector<Pawn*> GetAllNotReachedPawns();

  Pawn(Base& base, int index, int localPlace);

  rules::PawnId id() const;
  Base* ownedBase() const { return &base_; }
  int LocalPlace() const { return localPlace_; }
  rules::PawnPlace pawnPlace() const;
  // The local place at which the current walk will end.
  int desiredPlace() const { return desiredPlace_; }
  // As moved by the seat on turn.
  int CanMove(int steps) const;

  // A walk of the seat on turn; it ends any card but a Seven as it starts. False, with nothing
  // changed, while another pawn walks.
  bool Move(int steps, CallBack done);
  // Replays another device's move to a local place.
  void MoveTo(int target, CallBack done);
  // False when the pawn already stands there. Whom the rules send home for it dies when the
  // glide ends: `victims` when the pawn is one of a pair that change places, and otherwise those
  // of a lone jump.
  bool Teleport(rules::PawnPlace place);
  bool Teleport(rules::PawnPlace place, std::vector<Pawn*> victims);
  // Whom the rules send home for `unit`, one walk, jump or swap, on the table as it stands. A
  // replayed pawn that is about to walk away moves in the same turn, so no kill of it takes it.
  static std::vector<Pawn*> VictimsOf(const rules::Action& unit);
  void Activate();
  void Kill();
  // Straight to a local place, killing nobody: a table put right after it fell out of step.
  void PlaceAt(int localPlace);
  // The quick opening: into the lane after `delay`, as no part of any turn.
  void WalkInEarly(int place, double delay);
  // It glides towards a ring cell, and has yet to see who stands there.
  bool IsLanding() const { return landing_.IsRunning(); }
  void Stop();

  void Dress(const MarbleSetStats& marbles);
  void HighlightOn();
  void HighlightOff();
  void MarkForSwap(bool marked);
  void ShowSwapped();

  // For looking at a marble set: each plays an effect without its cause.
  void TestKill() { effects_->Kill(); }
  void TestNew() { effects_->Arrive(true); }
  void TestCelibreation() { effects_->Sparkle(); }
  void TestWalk() { effects_->StartWalk(); }

  // A replay is about to walk this pawn away, so a pawn replayed before it does not kill it.
  bool aboutToWalk = false;

 private:
  void OnCreate() override;

  Routine Walk(int steps, CallBack done);
  void StepTo(int place, bool backwards);
  void JumpTo(int place);
  Routine Land();
  std::vector<Pawn*> VictimsOfGoingTo(int target, rules::MovementMessageType type) const;
  // Kills whichever of `victims_` stands where this pawn has just arrived.
  void Attack();
  void ReactToKill(const Pawn& victim) const;
  void MovedOutFromBase() const;

  QPointF Spot() const;
  double RestingSize() const;
  void GlideHome(double seconds);
  void Face(bool backwards, double seconds);

  Base& base_;
  const int index_;
  int localPlace_;
  int desiredPlace_;
  bool lockHighlight_ = false;
  bool mustRotate_ = false;
  double rotateValueModifier_ = 0;
  RoutineHandle landing_;
  std::vector<Pawn*> victims_;  // Of the walk or jump under way.
};
