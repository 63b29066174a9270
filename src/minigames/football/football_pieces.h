#pragma once

#include <QColor>
#include <map>

#include "engine/callback.h"
#include "engine/particles.h"
#include "minigames/flick/puck.h"
#include "minigames/flick/striker.h"

namespace football {

// A bumper: the ball scores off it and is kicked away, the harder the darker.
class Puck : public gameplay::Puck {
  Q_OBJECT

 public:
  enum class MovementType { None, UP, DOWN, RIGHT, LEFT, UP_DOWN, DOWN_UP, LEFT_RIGHT, RIGHT_LEFT };

  static inline const std::map<gameplay::PuckType, int> PucksScores = {
      {gameplay::PuckType::Black, 10},
      {gameplay::PuckType::White, 25},
      {gameplay::PuckType::Red, 50}};
  static inline const std::map<gameplay::PuckType, float> bumperPower = {
      {gameplay::PuckType::Black, 20},
      {gameplay::PuckType::White, 5},
      {gameplay::PuckType::Red, 0}};
  static inline const std::map<gameplay::PuckType, QColor> bumperScoreColor = {
      {gameplay::PuckType::Black, QColor::fromRgbF(1, 1, 1, 1)},
      {gameplay::PuckType::White, QColor::fromRgbF(1, 1, 1, 1)},
      {gameplay::PuckType::Red, QColor::fromRgbF(1, 0.75f, 0, 1)}};

  Puck(PhysicsWorld& world, float radius, gameplay::PuckType type, const QVector3D& at,
       MovementType movement);

  int BumperHit();
  float GetBumperPower() const { return bumperPower.at(puckType()); }
  void SetContactBounce(const QVector3D& point);

  // What the drawing reads: where the drawn part stands after its bounce, and the glow.
  QVector3D GraphicPosition() const { return graphic_; }
  float GlowAlpha() const { return glow_; }
  QString BumperPicture() const;
  bool ScoreTextShown() const { return scoreShown_; }
  QString ScoreText() const { return scoreText_; }
  QColor ScoreColor() const { return scoreColor_; }
  float ScoreRise() const { return scoreRise_; }

  MovementType movement = MovementType::None;
  float bounceSpeed = 5;
  QColor glowActiveColor{255, 243, 168, 255};
  QColor glowHiddenColor{255, 243, 168, 0};
  float animT = 1;
  QVector3D contactPoint;

 private:
  void OnStart() override;
  void Update() override;
  bool Resting() const override { return animT >= 1 && movement == MovementType::None; }

  QVector3D graphic_;
  float glow_ = 0;
  bool scoreShown_ = false;
  QString scoreText_;
  QColor scoreColor_;
  float scoreRise_ = 0;
  Tween scoreTween_;
};

// The ball: the core's striker, kicked on by bumpers, with trails that light up as it bounces.
class Striker : public gameplay::Striker {
  Q_OBJECT

 public:
  static constexpr int MAX_BOUNCES = 20;

  using gameplay::Striker::Striker;

  Event<int> OnBumperHit;

  void Strike(const gameplay::StrikerShotData& shotData) override;
  void StopStriker();
  void ResumeStriker();
  // Trail i of `count` shows once the bounces pass its share of the most.
  bool TrailShown(int i, int count) const;
  int Bounces() const { return bounces_; }
  bool Stopped() const { return stopped_; }
  // Where the ball was, newest first, for its trails.
  const std::vector<QVector3D>& Path() const { return path_; }

  // The sparks where the ball meets a bumper, and where they are thrown from on the table.
  Weak<ParticleEmitter> contactParticles;
  QVector3D contactParticlesAt;

 protected:
  void OnContact(const PhysicsContact& contact) override;
  void Update() override;

 private:
  int bounces_ = 0;
  float originalDamping_ = 0;
  bool stopped_ = false;
  std::vector<QVector3D> path_;
};

// The net's mouth: raised when the ball comes in.
class Goal : public gameplay::FlickObject {
  Q_OBJECT

 public:
  Goal(PhysicsWorld& world, const QVector3D& at, QVector2D half_size);
  Event<> OnGoalScored;
};

}  // namespace football
