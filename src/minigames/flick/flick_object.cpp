/*
 * Keeps a table object and its optional physics body in step. While the physics is on, each update
 * copies the body's place and turn into the object; otherwise the setters and timed motions push
 * theirs into the body. Place and turn go through the setters for that reason, while size and fade
 * stay with the object.
 */
#include "minigames/flick/flick_object.h"

namespace gameplay {

void FlickObject::SetPosition(const QVector3D& position) {
  position_ = position;
  if (body_) body_->SetPosition(OnPlane(position));
}

void FlickObject::SetAngle(float degrees) {
  angle_ = degrees;
  // The plane turns the other way round: the table's angle is clockwise seen from above.
  if (body_) body_->SetAngle(-degrees);
}

Tween FlickObject::MoveTo(const QVector3D& target, double seconds, Ease ease) {
  // Filled on the first step and not when the motion is made, so a motion that starts later sets
  // out from where the object then is.
  auto from = std::make_shared<std::optional<QVector3D>>();
  return Tween::Value(this, 0, 1, seconds,
                      [this, from, target](double progress) {
                        if (!*from) *from = position_;
                        // The last step uses the target itself, so no rounding from the
                        // interpolation remains.
                        SetPosition(progress == 1 ? target : Lerp(**from, target, progress));
                      })
      .Easing(ease);
}

Tween FlickObject::TurnTo(float degrees, double seconds) {
  auto from = std::make_shared<std::optional<float>>();
  return Tween::Value(this, 0, 1, seconds,
                      [this, from, degrees](double progress) {
                        if (!*from) *from = angle_;
                        // Interpolates the plain numbers, not the shorter way round: from 350 to
                        // 10 it turns back through 340 degrees.
                        SetAngle(progress == 1 ? degrees : Lerp(**from, degrees, progress));
                      })
      .Easing(Ease::OutSine);
}

Tween FlickObject::ScaleTo(float scale, double seconds) {
  auto from = std::make_shared<std::optional<float>>();
  return Tween::Value(this, 0, 1, seconds, [this, from, scale](double progress) {
    if (!*from) *from = scale_;
    scale_ = progress == 1 ? scale : Lerp(**from, scale, progress);
  });
}

Tween FlickObject::FadeTo(float alpha, double seconds) {
  auto from = std::make_shared<std::optional<float>>();
  return Tween::Value(this, 0, 1, seconds, [this, from, alpha](double progress) {
    if (!*from) *from = alpha_;
    alpha_ = progress == 1 ? alpha : Lerp(**from, alpha, progress);
  });
}

void FlickObject::SetBody(PhysicsWorld& world, PhysicsBody* body) {
  world_ = &world;
  body_ = body;
  body_->owner = this;
  body_->SetPosition(OnPlane(position_));
}

void FlickObject::Update() {
  // Without this test, a body whose physics is off would overwrite what the setters and motions
  // have placed.
  if (!body_ || !body_->IsPhysicsActive()) return;
  position_ = OffPlane(body_->Position());
  angle_ = -body_->Angle();
}

void FlickObject::OnDestroy() {
  // The world is held weakly, so one that went first is skipped.
  if (world_) world_->Remove(body_);
  body_ = nullptr;
}

}  // namespace gameplay
