#pragma once

#include <QColor>
#include <QStringList>

#include "minigames/flick/board.h"
#include "minigames/flick/flick_object.h"

namespace gameplay {

enum class InputTarget { None, Striker, Slider };
enum class StrikerState { Out, InBase, OnBoard };
enum class SliderType { X, InvertedZ, InvertedX, Z };

struct StrikerShotData {
  // The velocity change to give the striker.
  QVector3D force;
  // Where it stands when struck.
  QVector3D strikerPosition;
};

struct ItemConfigLevelBase {
  QString Display;
  QString CardPreviewPrefab;
  QString FullPreviewPrefab;
};

// A striker's look: its picture and the decorations drawn with it.
struct StrikerConfigLevel : ItemConfigLevelBase {
  QString TrailDisplay;
  QStringList ExtraObjects;
  QStringList WallImpacts;
};

class StrikerSlider;

// The disc that the player pulls back and lets go. Dragging backwards from it aims; the length of
// the pull, up to `forceVisualMaxSize`, sets the speed, up to `maxForce`.
class Striker : public FlickObject {
  Q_OBJECT

 public:
  struct StrikerElements {
    QStringList pictures;
    bool shown = false;
  };

  Striker(PhysicsWorld& world, float radius, float touch_radius);

  bool IsMine() const { return isMine_; }
  void Init(bool isMine, const StrikerConfigLevel& strikerStat);
  void UpdateInput(const QVector3D& startPointerPos, const QVector3D& currentPointerPos);
  // True when the release is too weak to be a shot.
  bool EndInput(const QVector3D& startPointerPos, const QVector3D& currentPointerPos,
                StrikerShotData& shotData);
  virtual void Strike(const StrikerShotData& shotData);
  void UpdateSlider(StrikerSlider& slider, const QVector3D& currentPointerPos);
  void Enter(const QVector3D& basePosition, std::function<void()> onComplete, float delay);
  void Exit(const QVector3D& exitPosition);
  void Fall(const QVector3D& fallPosition);

  bool IsInBase() const { return strikerState_ != StrikerState::OnBoard; }
  bool IsMoving() const { return Body()->IsMoving(); }
  bool IsInteractable() const {
    return isMine_ && !isOnTopOfPuck_ && strikerState_ != StrikerState::OnBoard;
  }
  bool IsPhysicallyActive() const { return isPhysicallyActive_; }
  PhysicsBody* GetRigidbody() const { return Body(); }
  float GetRadius() const { return Body()->Radius(); }
  StrikerState State() const { return strikerState_; }
  bool IsOnTopOfPuck() const { return isOnTopOfPuck_; }
  void TogglePhysics(bool active);
  void CheckOnTopOfPuck();

  QVector3D CalculateForce(const QVector3D& start, const QVector3D& current) const;

  float maxForce = 15;
  float minForce = 5;
  float forceVisualMaxSize = 5;
  float forceCursorSize = 10;
  bool shouldDrawCollisions = false;

  // What the drawing reads.
  struct Aim {
    bool touchIndicatorShown = false;
    bool onTopOfPuckShown = false;
    bool forceVisualsShown = false;
    bool collisionVisualsShown = false;
    bool collisionCursorShown = false;
    // Degrees from +x, counter-clockwise seen from above.
    float angle = 0;
    float ratio = 0;
    float circleScale = 0;
    float arrowWidth = 0;
    float cursorWidth = 0;
    QVector3D collisionPosition;
    float collisionCursorAngle = 0;
    QColor collisionCircleColor = Qt::black;
  };
  const Aim& AimVisuals() const { return aim_; }
  const StrikerElements& Elements() const { return strikerElements_; }
  const QString& Display() const { return display_; }

 protected:
  // The wall and puck sounds; a game's own striker may do more after them.
  virtual void OnContact(const PhysicsContact& contact);
  void Update() override;

 private:
  void AimUpdate(const QVector3D& start, const QVector3D& current);
  void ApplyUpdateSlider(const QVector3D& place);
  void HideVisuals();

  PhysicsWorld& world_;
  bool isMine_ = true;
  StrikerState strikerState_ = StrikerState::Out;
  bool isOnTopOfPuck_ = false;
  bool isPhysicallyActive_ = false;
  bool isUpdatingInput_ = false;
  bool canSmoothInput_ = false;
  float lastForceAngle_ = 0;
  StrikerElements strikerElements_;
  QString display_;
  Aim aim_;

  // A striker of another player's, played from their input.
  QVector3D inputStartPointerPos_, inputVisiblePointerPos_, inputTargetPointerPos_,
      sliderTargetPos_;
  static constexpr float SMOOTH_SPEED = 10;
};

// The track along the table's edge that moves the striker sideways before a shot.
class StrikerSlider : public FlickObject {
  Q_OBJECT

 public:
  // A track of `half_size` around `centre`, which a press can grab.
  StrikerSlider(PhysicsWorld& world, const QVector3D& centre, QVector2D half_size);

  bool IsMine() const { return isMine_; }
  void Init(bool isMine, SliderType sliderType, const StrikerConfigLevel& strikerLevel);
  void Toggle(bool enabled);
  void UpdateInput(const QVector3D& currentPointerPosition);
  // (min, max) along the slider's axis, from its two markers.
  QVector2D GetLimits() const;
  SliderType GetSliderType() const { return sliderType_; }
  bool IsEnabled() const { return isEnabled_ && isMine_; }
  // The pointer's coordinate along the slider, held between its limits.
  float Clamp(const QVector3D& pointer) const;

  QVector2D halfSize;
  QVector3D lowLimit, highLimit;
  // The knob, in the slider's own frame.
  QVector3D knobPosition;
  float trackAlpha = 1;
  bool knobShown = false;
  QString knobDisplay;

 private:
  bool isMine_ = true;
  bool isEnabled_ = false;
  SliderType sliderType_ = SliderType::X;
};

}  // namespace gameplay
