#pragma once

#include <QColor>
#include <QVector3D>

#include "engine/component.h"
#include "engine/physics/physics_world.h"
#include "engine/tween.h"

namespace gameplay {

// Table positions are (x, 0, z) with y up; the physics plane's second axis is z.
inline QVector2D OnPlane(const QVector3D& v) { return {v.x(), v.z()}; }
inline QVector3D OffPlane(const QVector2D& v) { return {v.x(), 0, v.y()}; }

// Something that stands on the table: a place, a turn, a size and a fade, with an optional disc
// of the physics world that it follows while its physics is on and leads while it is off.
class FlickObject : public Component {
  Q_OBJECT

 public:
  QVector3D Position() const { return position_; }
  void SetPosition(const QVector3D& position);
  // Degrees about the up axis.
  float Angle() const { return angle_; }
  void SetAngle(float degrees);
  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  bool Shown() const { return shown_; }
  virtual void SetShown(bool shown) { shown_ = shown; }

  PhysicsBody* Body() const { return body_; }

  // Timed motions of the striker's and the puck's, sine-out unless said otherwise; each is owned
  // by this object, so `StopMotions` ends them all.
  Tween MoveTo(const QVector3D& target, double seconds, Ease ease = Ease::OutSine);
  Tween TurnTo(float degrees, double seconds);
  Tween ScaleTo(float scale, double seconds);
  Tween FadeTo(float alpha, double seconds);
  void StopMotions() { Tween::KillAll(this); }

 protected:
  void SetBody(PhysicsWorld& world, PhysicsBody* body);
  // Follows the physics while it is on.
  void Update() override;
  void OnDestroy() override;

 private:
  QVector3D position_;
  float angle_ = 0;
  float scale_ = 1;
  float alpha_ = 1;
  bool shown_ = true;
  PhysicsBody* body_ = nullptr;
  Weak<PhysicsWorld> world_;
};

}  // namespace gameplay
