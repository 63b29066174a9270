#pragma once

#include <QPointF>
#include <QSizeF>
#include <QVector3D>

#include "engine/callback.h"
#include "engine/component.h"
#include "minigames/flick/striker.h"

namespace gameplay {

class CameraController;

// Turns the pointer into the two gestures of a flick table: a drag on the striker and a drag on
// the slider. The mouse and the first finger drive it alike; the view hands it the pointer, and it
// reads it once a frame.
class InputController : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  InputController(PhysicsWorld& world, CameraController& camera);

  using Handler = Event<InputTarget, QVector3D, QVector3D>;
  Handler OnInputUpdated;
  Handler OnInputEnded;

  // From the view, in its pixels.
  Q_INVOKABLE void Press(QPointF pixel, QSizeF viewSize);
  Q_INVOKABLE void Move(QPointF pixel);
  Q_INVOKABLE void Release(QPointF pixel);
  // The system took the touch away: no release follows.
  Q_INVOKABLE void Cancel();

  void BreakTouch() { activeInputTarget = InputTarget::None; }
  // Interface elements never block a press.
  bool IsRaycastBlocked(const QVector3D&) const { return false; }

  QVector3D startPointerPosition;
  InputTarget activeInputTarget = InputTarget::None;
  QVector3D activePointerPos;

 private:
  void Update() override;
  bool Resting() const override { return !held_ && !pressed_ && !released_; }
  InputTarget SelectTarget() const;

  PhysicsWorld& world_;
  CameraController& camera_;
  QPointF pixel_;
  QSizeF size_{1, 1};
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
};

}  // namespace gameplay
