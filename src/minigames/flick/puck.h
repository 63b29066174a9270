#pragma once

#include <map>

#include "minigames/flick/flick_object.h"

namespace gameplay {

enum class PuckType { Black, White, Red };

// A disc that the striker knocks about. It enters with a slide, and can fall into a pocket.
class Puck : public FlickObject {
  Q_OBJECT

 public:
  static inline const std::map<PuckType, int> PucksScores = {
      {PuckType::Black, 5}, {PuckType::White, 10}, {PuckType::Red, 50}};

  // A solid disc of `radius` in `world`; its physics is off until it has entered.
  Puck(PhysicsWorld& world, float radius, BodySpec::Kind kind = BodySpec::Kind::Dynamic);

  int puckIndex() const { return puckIndex_; }
  PuckType puckType() const { return puckType_; }
  const QString& Picture() const { return picture_; }

  void Init(int puckIndex, PuckType puckType, const QVector3D& originalPosition);
  void Enter(float duration, float delay, bool playSfx);
  void Fall(const QVector3D& fallPosition);
  void ForceSetPocketed(bool pocketed);
  void CheckAndActivate();
  void TogglePhysics(bool active);
  void SwitchSprite();

  bool IsMoving() const { return Body()->IsMoving(); }
  bool IsPhysicallyActive() const { return isActive_; }
  bool IsPocketed() const { return pocketed_; }
  PhysicsBody* GetRigidbody() const { return Body(); }
  float GetRadius() const { return Body()->Radius(); }

  QVector3D originalPosition;

 protected:
  // The contact sound; a game's own puck may add its own handling after it.
  virtual void OnContact(const PhysicsContact& contact);
  void OnEnable() override { SwitchSprite(); }

 private:
  int puckIndex_ = 0;
  PuckType puckType_ = PuckType::Red;
  QString picture_;
  bool pocketed_ = false;
  bool isActive_ = false;
};

}  // namespace gameplay
