/*
 * Pointer calls from the view only store a pixel, set flags and wake the engine; the frame's
 * update does the rest. It maps the pixel onto the table, picks the drag's target from the body
 * under the press, and raises events with the start and current points until the release clears
 * the target.
 */
#include "minigames/flick/input_controller.h"

#include "engine/engine.h"
#include "minigames/flick/camera_controller.h"

namespace gameplay {

InputController::InputController(PhysicsWorld& world, CameraController& camera)
    : world_(world), camera_(camera) {}

void InputController::Press(QPointF pixel, QSizeF viewSize) {
  pixel_ = pixel;
  size_ = viewSize;
  held_ = pressed_ = true;
  Engine::Wake();
}

void InputController::Move(QPointF pixel) {
  pixel_ = pixel;
  Engine::Wake();
}

void InputController::Release(QPointF pixel) {
  pixel_ = pixel;
  // A release that follows Cancel finds nothing held, so it ends no drag.
  if (held_) released_ = true;
  held_ = false;
  Engine::Wake();
}

void InputController::Cancel() {
  held_ = pressed_ = released_ = false;
  Engine::Wake();
}

void InputController::Update() {
  if (!camera_.IsEnabled()) {
    pressed_ = released_ = false;
    return;
  }
  const QVector3D table = camera_.ToTable(pixel_, size_);
  activePointerPos = {table.x(), 10, table.z()};
  // A press and release between two frames are both handled here: the target is still picked and
  // OnInputEnded raised, but no OnInputUpdated, as held_ is already false.
  if (std::exchange(pressed_, false)) {
    startPointerPosition = activePointerPos;
    activeInputTarget = SelectTarget();
  }
  if (held_ && activeInputTarget != InputTarget::None) {
    OnInputUpdated.Raise(activeInputTarget, startPointerPosition, activePointerPos);
  }
  if (std::exchange(released_, false) && activeInputTarget != InputTarget::None) {
    OnInputEnded.Raise(activeInputTarget, startPointerPosition, activePointerPos);
    startPointerPosition = activePointerPos = {};
    activeInputTarget = InputTarget::None;
  }
}

InputTarget InputController::SelectTarget() const {
  const PhysicsBody* hit = world_.BodyAt(
      OnPlane(startPointerPosition),
      Layers(PhysicsLayer::Striker, PhysicsLayer::Slider, PhysicsLayer::StrikerTouch));
  if (!hit || !hit->owner) return InputTarget::None;
  auto* object = static_cast<FlickObject*>(hit->owner);
  // A striker lying on a puck cannot be pulled; it has to be slid clear first.
  if (auto* striker = qobject_cast<Striker*>(object)) {
    return striker->IsMine() && !striker->IsOnTopOfPuck() &&
                   striker->State() != StrikerState::OnBoard
               ? InputTarget::Striker
               : InputTarget::None;
  }
  if (auto* slider = qobject_cast<StrikerSlider*>(object)) {
    return slider->IsEnabled() ? InputTarget::Slider : InputTarget::None;
  }
  return InputTarget::None;
}

}  // namespace gameplay
