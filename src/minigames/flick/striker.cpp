/*
 * Runs the striker from its entry to its shot and exit, together with the slider that positions
 * it. Input becomes a force through CalculateForce, which both the aiming visuals and the final
 * shot use, so the preview matches the result. The player's own striker follows input directly;
 * another player's stores targets that Update eases towards. strikerState_ gates the steps: Enter
 * puts the striker in base, a strong enough release puts it on the board, and Exit takes it out.
 */
#include "minigames/flick/striker.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/random.h"
#include "framework/popups/feedback_manager.h"
#include "minigames/flick/game_sfx_manager.h"

namespace gameplay {
namespace {

// What stops the aiming sweep. Strikers and sliders are not among these, so the preview passes
// through them.
constexpr LayerMask kSweptLayers =
    Layers(PhysicsLayer::Default, PhysicsLayer::Puck, PhysicsLayer::Pocket, PhysicsLayer::Wall);

// Degrees, counter-clockwise from +x seen from above.
float Heading(const QVector3D& direction) {
  return float(std::atan2(direction.z(), direction.x()) * 180 / M_PI);
}

float PlaySoundVolume() { return float(Random::Shared().Range(0.15, 0.35)); }

}  // namespace

Striker::Striker(PhysicsWorld& world, float radius, float touch_radius) : world_(world) {
  SetBody(world, world.Add({.layer = PhysicsLayer::Striker,
                            .radius = radius,
                            .restitution = 0.8f,
                            .friction = 0.35f,
                            .linear_damping = 0.5f,
                            .angular_damping = 1.2f,
                            .rolling_friction = 0.9f,
                            .bullet = true,
                            .touch_radius = touch_radius}));
  Body()->on_contact = [this](const PhysicsContact& contact) { OnContact(contact); };
  TogglePhysics(false);
}

void Striker::Init(bool isMine, const StrikerConfigLevel& strikerStat) {
  isMine_ = isMine;
  display_ = strikerStat.Display;
  strikerElements_ = {};
  for (const QString& extra : strikerStat.ExtraObjects) strikerElements_.pictures << extra;
}

// The force points from the pointer back to the start, opposite to the drag. With the default
// settings a pull of 2.5 gives 2.5 / 5 * 15 = 7.5, and any pull of 5 or longer gives 15. A pull of
// almost no length gets a zero direction, which avoids dividing by zero.
QVector3D Striker::CalculateForce(const QVector3D& start, const QVector3D& current) const {
  const QVector3D pull = start - current;
  const float length = pull.length();
  const QVector3D direction = length > 0.00001f ? pull / length : QVector3D();
  return direction * std::clamp(length / forceVisualMaxSize, 0.0f, 1.0f) * maxForce;
}

void Striker::UpdateInput(const QVector3D& start, const QVector3D& current) {
  // The first input of a drag sets both pointers outright, so the easing does not start from where
  // the previous drag ended.
  if (!isUpdatingInput_) {
    inputVisiblePointerPos_ = inputTargetPointerPos_ = current;
    isUpdatingInput_ = true;
  }
  if (isMine_) {
    AimUpdate(start, current);
  } else {
    inputTargetPointerPos_ = current;
    inputStartPointerPos_ = start;
  }
}

void Striker::AimUpdate(const QVector3D& start, const QVector3D& current) {
  // The touch area stays off for the whole drag; EndInput turns it on again.
  Body()->SetTouchEnabled(false);
  const QVector3D force = CalculateForce(start, current);
  const float angle = Heading(force);
  aim_.angle = angle;
  aim_.touchIndicatorShown = false;
  aim_.forceVisualsShown = true;

  // EndInput makes the same comparison, so the arrow and cursor vanish exactly when letting go
  // would cancel. By default that is a pull shorter than 5 * 5 / 15, about 1.67.
  const bool weak = force.lengthSquared() < minForce * minForce;
  if (weak) {
    aim_.collisionVisualsShown = false;
  } else {
    aim_.collisionVisualsShown = shouldDrawCollisions;
    if (shouldDrawCollisions) {
      const float r = GetRadius();
      if (const auto hit = world_.SweepCircle(OnPlane(Position()), r, OnPlane(force), 30,
                                              kSweptLayers, Body())) {
        // One radius back along the normal from the contact point lies the striker's centre at
        // impact. The reversed normal points from there into the body that was hit.
        aim_.collisionPosition = OffPlane(hit->point + hit->normal * r);
        aim_.collisionCursorAngle = Heading(OffPlane(-hit->normal));
        aim_.collisionCursorShown = hit->body->Layer() == PhysicsLayer::Puck;
        aim_.collisionCircleColor =
            hit->body->Layer() == PhysicsLayer::Pocket ? QColor(255, 0, 0) : QColor(0, 0, 0);
      }
    }
  }

  // At half force, 7.5 of 15, the ratio is 0.5, the circle 2.5 across and the arrow 1.25 long.
  const float ratio = std::clamp(force.length() / maxForce, 0.0f, 1.0f);
  aim_.ratio = ratio;
  aim_.circleScale = ratio * forceVisualMaxSize;
  aim_.arrowWidth = weak ? 0 : ratio * forceVisualMaxSize * 0.5f;
  if (weak) {
    aim_.cursorWidth = 0;
  } else if (shouldDrawCollisions) {
    // The drawing starts the cursor 1 unit from the striker's centre, so taking off 2 ends it 1
    // unit short of the collision circle's centre: at a distance of 8 it runs from 1 to 7.
    aim_.cursorWidth = (aim_.collisionPosition - Position()).length() - 2;
  } else {
    aim_.cursorWidth = forceCursorSize;
  }

  // The last angle moves only when a tick is played, so slow turning adds up: two steps of 5
  // degrees give one tick at 10.
  if (isMine_ && std::abs(lastForceAngle_ - angle) > 7.5f) {
    FeedbackManager::PlayHaptic(Haptic::Light);
    lastForceAngle_ = angle;
  }
}

bool Striker::EndInput(const QVector3D& start, const QVector3D& current,
                       StrikerShotData& shotData) {
  isUpdatingInput_ = false;
  Body()->SetTouchEnabled(true);
  const QVector3D force = CalculateForce(start, current);
  // The shot is filled in even when the release is cancelled, so the caller has to look at the
  // return value. A real shot is marked OnBoard here, but the body starts moving only in Strike.
  shotData = {force, Position()};
  const bool cancelled = force.lengthSquared() < minForce * minForce;
  strikerState_ = cancelled ? StrikerState::InBase : StrikerState::OnBoard;
  aim_.touchIndicatorShown = cancelled && isMine_;
  aim_.forceVisualsShown = false;
  aim_.collisionVisualsShown = false;
  return cancelled;
}

void Striker::Strike(const StrikerShotData& shot) {
  Body()->SetMaxSpeed(maxForce);
  strikerState_ = StrikerState::OnBoard;
  HideVisuals();
  TogglePhysics(true);
  SetAngle(0);
  // The shot starts from the position recorded in its data, with leftover motion cleared, so the
  // added velocity change alone decides the launch.
  SetPosition(shot.strikerPosition);
  Body()->SetVelocity({});
  Body()->SetAngularVelocity(0);
  Body()->AddVelocityChange(OnPlane(shot.force));
}

void Striker::HideVisuals() {
  aim_.touchIndicatorShown = false;
  aim_.forceVisualsShown = false;
  aim_.collisionVisualsShown = false;
}

void Striker::TogglePhysics(bool active) {
  isPhysicallyActive_ = active;
  Body()->SetPhysicsActive(active);
}

void Striker::CheckOnTopOfPuck() {
  isOnTopOfPuck_ =
      world_.Overlaps(OnPlane(Position()), GetRadius(), LayerBit(PhysicsLayer::Puck), Body());
  aim_.onTopOfPuckShown = isOnTopOfPuck_;
}

// Only the coordinate along the slider changes; the other keeps its present value. Another
// player's striker is not moved here but gets a target for Update.
void Striker::UpdateSlider(StrikerSlider& slider, const QVector3D& current) {
  QVector3D place = Position();
  const float along = slider.Clamp(current);
  const SliderType type = slider.GetSliderType();
  if (type == SliderType::X || type == SliderType::InvertedX) {
    place.setX(along);
  } else {
    place.setZ(along);
  }
  if (isMine_) {
    ApplyUpdateSlider(place);
  } else {
    sliderTargetPos_ = place;
  }
}

void Striker::ApplyUpdateSlider(const QVector3D& place) {
  SetPosition(place);
  SetAngle(0);
  CheckOnTopOfPuck();
  aim_.touchIndicatorShown = isMine_ && !isOnTopOfPuck_;
}

void Striker::Enter(const QVector3D& basePosition, std::function<void()> onComplete, float delay) {
  // A striker already in base, as after a cancelled release, returns here without a sound and
  // without onComplete being called.
  if (strikerState_ == StrikerState::InBase) return;
  strikerState_ = StrikerState::InBase;
  canSmoothInput_ = false;
  TogglePhysics(false);
  // Stopping old motions before resetting alpha and scale keeps a fade or shrink begun by Fall
  // from overriding them.
  StopMotions();
  SetAlpha(1);
  SetScale(1);
  TurnTo(0, 0.15).Delay(delay).OnComplete([this] { SetAngle(0); });
  MoveTo(basePosition, 0.25)
      .Delay(delay)
      .OnStart([] {
        if (auto* sounds = GameSfxManager::Instance()) {
          sounds->PlayRandom(sounds->strikerEnter, PlaySoundVolume());
        }
      })
      .OnComplete([this, basePosition, onComplete = std::move(onComplete)] {
        SetPosition(basePosition);
        SetAngle(0);
        strikerElements_.shown = true;
        Body()->SetTouchEnabled(true);
        // Smoothing is allowed only from here, so Update does not pull the striker about while it
        // slides in.
        canSmoothInput_ = true;
        isUpdatingInput_ = false;
        // Every target starts at the resting place; otherwise Update would ease another player's
        // striker towards a slider position from an earlier turn.
        inputStartPointerPos_ = inputVisiblePointerPos_ = inputTargetPointerPos_ =
            sliderTargetPos_ = Position();
        if (onComplete) onComplete();
        // The overlap is tested after the callback, so it takes in whatever the callback has
        // moved.
        CheckOnTopOfPuck();
        aim_.touchIndicatorShown = isMine_ && !isOnTopOfPuck_;
      });
}

void Striker::Exit(const QVector3D& exitPosition) {
  if (strikerState_ == StrikerState::Out) return;
  strikerElements_.shown = false;
  aim_.forceVisualsShown = false;
  aim_.collisionVisualsShown = false;
  strikerState_ = StrikerState::Out;
  canSmoothInput_ = false;
  if (auto* sounds = GameSfxManager::Instance()) {
    sounds->PlayRandom(sounds->strikerLeave, PlaySoundVolume());
  }
  TogglePhysics(false);
  SetScale(1);
  StopMotions();
  TurnTo(0, 0.15);
  MoveTo(exitPosition, 0.25).OnComplete([this, exitPosition] {
    SetPosition(exitPosition);
    aim_.touchIndicatorShown = isMine_;
  });
}

// strikerState_ is left alone: a striker that falls after a shot is still OnBoard, so a later
// Enter is not skipped.
void Striker::Fall(const QVector3D& fallPosition) {
  if (auto* sounds = GameSfxManager::Instance()) sounds->PlayRandom(sounds->strikerFall, 1);
  TogglePhysics(false);
  StopMotions();
  FadeTo(0, 0.25);
  MoveTo(fallPosition, 0.15);
  ScaleTo(0.85f, 0.25);
}

void Striker::OnContact(const PhysicsContact& contact) {
  auto* sounds = GameSfxManager::Instance();
  if (!sounds) return;
  const float volume = ContactVolume(contact.impulse.lengthSquared());
  // The decorations' wall-impact hook would take the contact here, above a relative speed of 10;
  // no decoration shows one.
  if (contact.other->Layer() == PhysicsLayer::Wall) {
    sounds->PlayRandom(sounds->strikerWallHit, volume);
  } else if (contact.other->Layer() == PhysicsLayer::Puck) {
    sounds->PlayRandom(sounds->strikerPuckHit, volume);
  }
}

void Striker::Update() {
  FlickObject::Update();
  if (isMine_ || strikerState_ != StrikerState::InBase || !canSmoothInput_) return;
  // A frame of 0.016 s covers 16% of the remaining distance. The clamp makes frames of 0.1 s or
  // longer land on the target instead of overshooting it.
  const float step = std::clamp(float(Clock::DeltaTime()) * SMOOTH_SPEED, 0.0f, 1.0f);
  if (isUpdatingInput_) {
    inputVisiblePointerPos_ += (inputTargetPointerPos_ - inputVisiblePointerPos_) * step;
    AimUpdate(inputStartPointerPos_, inputVisiblePointerPos_);
  }
  QVector3D place = Position();
  // The distance is squared, so the striker snaps into place once it is within about 0.32 units.
  if ((sliderTargetPos_ - place).lengthSquared() > 0.1f) {
    place += (sliderTargetPos_ - place) * step;
  } else {
    place = sliderTargetPos_;
  }
  ApplyUpdateSlider(place);
}

// The track is a static sensor: presses can find it through its layer, but it does not push the
// discs.
StrikerSlider::StrikerSlider(PhysicsWorld& world, const QVector3D& centre, QVector2D half_size)
    : halfSize(half_size) {
  SetPosition(centre);
  SetBody(world, world.Add({.kind = BodySpec::Kind::Static,
                            .layer = PhysicsLayer::Slider,
                            .position = OnPlane(centre),
                            .half_size = half_size,
                            .sensor = true}));
}

void StrikerSlider::Init(bool isMine, SliderType sliderType, const StrikerConfigLevel& level) {
  isMine_ = isMine;
  sliderType_ = sliderType;
  knobDisplay = level.Display;
}

void StrikerSlider::Toggle(bool enabled) {
  isEnabled_ = enabled;
  trackAlpha = enabled ? 1 : 0.5f;
  knobShown = enabled && isMine_;
  // Each toggle, on or off, puts the knob back at the centre of the track.
  knobPosition = {};
}

// The inverted types swap the markers because their low marker has the larger coordinate. With
// InvertedX, a low x of 4 and a high x of -4 give (-4, 4), the ascending order that Clamp relies
// on.
QVector2D StrikerSlider::GetLimits() const {
  switch (sliderType_) {
    case SliderType::X:
      return {lowLimit.x(), highLimit.x()};
    case SliderType::InvertedZ:
      return {highLimit.z(), lowLimit.z()};
    case SliderType::InvertedX:
      return {highLimit.x(), lowLimit.x()};
    case SliderType::Z:
      return {lowLimit.z(), highLimit.z()};
  }
  return {};
}

float StrikerSlider::Clamp(const QVector3D& pointer) const {
  const QVector2D limits = GetLimits();
  const bool along_x = sliderType_ == SliderType::X || sliderType_ == SliderType::InvertedX;
  const float value = along_x ? pointer.x() : pointer.z();
  if (value < limits.x()) return limits.x();
  if (value > limits.y()) return limits.y();
  return value;
}

void StrikerSlider::UpdateInput(const QVector3D& current) {
  const float c = Clamp(current);
  const bool forwards = sliderType_ == SliderType::X || sliderType_ == SliderType::Z;
  // The knob moves along its own x axis whichever table axis the slider follows. Inverted types
  // flip the sign, so a clamped coordinate of 3 puts the knob at -3.
  knobPosition = QVector3D(forwards ? c : -c, 0, 0);
}

}  // namespace gameplay
