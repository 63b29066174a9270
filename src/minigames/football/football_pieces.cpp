/*
 * Gives the football table its bumpers, its ball and the sensor in the goal. When the ball touches
 * a bumper, OnContact counts the bounce, starts the bumper's recoil, speeds the ball up and raises
 * the points for the game to add. The update methods refresh what the drawing reads: the recoiling
 * picture, the glow and the ball's recent path. StopStriker and ResumeStriker bracket the pause
 * between shots, in which bumper contacts score nothing.
 */
#include "minigames/football/football_pieces.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "framework/library/extensions.h"

namespace football {
namespace {

// The drawn part recoils from the hit and settles.
float Bounce(float t) {
  // The factor starts at 1, peaks at 1.35 when t is 0.5 and ends at 1, so a bumper centred 1.3
  // units from the contact point is drawn 1.755 units from it at the peak.
  return t >= 1 ? 1 : 1 + 0.35f * std::sin(std::clamp(t, 0.0f, 1.0f) * float(M_PI));
}
float GlowFade(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

Puck::Puck(PhysicsWorld& world, float radius, gameplay::PuckType type, const QVector3D& at,
           MovementType movement_)
    : gameplay::Puck(world, radius, BodySpec::Kind::Kinematic), movement(movement_) {
  Init(0, type, at);
  SetPosition(at);
  // Keeps the picture in place for a drawing made before the first Update.
  graphic_ = at;
  TogglePhysics(true);
}

QString Puck::BumperPicture() const {
  switch (puckType()) {
    case gameplay::PuckType::Black:
      return "minigames/football/bumper_black";
    case gameplay::PuckType::White:
      return "minigames/football/bumper_white";
    case gameplay::PuckType::Red:
      return "minigames/football/bumper_red";
  }
  return {};
}

void Puck::OnStart() {
  // The movements, as loops of a few table units.
  const QVector3D at = Position();
  const auto loop = [&](QVector3D offset, bool there_and_back) {
    Tween tween = MoveTo(at + offset, 1.6, Ease::InOutSine);
    // Yoyo glides back to the start, while Restart jumps back there and runs the same way again.
    tween.Loops(Tween::kForever, there_and_back ? LoopType::Yoyo : LoopType::Restart);
  };
  const float reach = 3;
  switch (movement) {
    case MovementType::None:
      break;
    case MovementType::UP:
      loop({0, 0, reach}, false);
      break;
    case MovementType::DOWN:
      loop({0, 0, -reach}, false);
      break;
    case MovementType::RIGHT:
      loop({reach, 0, 0}, false);
      break;
    case MovementType::LEFT:
      loop({-reach, 0, 0}, false);
      break;
    case MovementType::UP_DOWN:
      loop({0, 0, reach}, true);
      break;
    case MovementType::DOWN_UP:
      loop({0, 0, -reach}, true);
      break;
    case MovementType::LEFT_RIGHT:
      loop({-reach, 0, 0}, true);
      break;
    case MovementType::RIGHT_LEFT:
      loop({reach, 0, 0}, true);
      break;
  }
  SwitchSprite();
}

void Puck::Update() {
  gameplay::Puck::Update();
  animT += float(Clock::DeltaTime()) * bounceSpeed;
  graphic_ = contactPoint + Bounce(animT) * (Position() - contactPoint);
  // Bounce already gives 1 here, so this only drops the rounding left by the sum above.
  if (animT >= 1) graphic_ = Position();
  const float fade = GlowFade(animT);
  glow_ = float(glowActiveColor.alphaF() +
                (glowHiddenColor.alphaF() - glowActiveColor.alphaF()) * fade);
}

void Puck::SetContactBounce(const QVector3D& point) {
  contactPoint = point;
  animT = 0;
}

int Puck::BumperHit() {
  const int points = PucksScores.at(puckType());
  scoreShown_ = true;
  // The earlier text's tween has to go first, or its end would hide the new text.
  scoreTween_.Kill();
  scoreRise_ = 0;
  scoreColor_ = bumperScoreColor.at(puckType());
  scoreText_ = "+" + Extensions::CommaNumber(points);
  scoreTween_ = Tween::Value(this, 0, 2, 0.5, [this](double rise) {
                  scoreRise_ = float(rise);
                }).OnComplete([this] { scoreShown_ = false; });
  return points;
}

void Striker::Strike(const gameplay::StrikerShotData& shot) {
  bounces_ = 0;
  path_.clear();
  gameplay::Striker::Strike(shot);
}

void Striker::StopStriker() {
  if (stopped_) return;
  // Saved on the first stop only: a second save would take the raised damping for the original,
  // and ResumeStriker would leave the ball sluggish.
  originalDamping_ = GetRigidbody()->LinearDamping();
  GetRigidbody()->SetLinearDamping(originalDamping_ * 25);
  bounces_ = 0;
  stopped_ = true;
  path_.clear();
}

void Striker::ResumeStriker() {
  if (!stopped_) return;
  GetRigidbody()->SetLinearDamping(originalDamping_);
  stopped_ = false;
}

bool Striker::TrailShown(int i, int count) const {
  // With 3 trails and a limit of 20, the trails appear at 7, 14 and 21 bounces.
  return float(i + 1) / float(count) * MAX_BOUNCES < float(bounces_);
}

void Striker::OnContact(const PhysicsContact& contact) {
  gameplay::Striker::OnContact(contact);
  auto* bumper = contact.other->owner
                     ? qobject_cast<Puck*>(static_cast<QObject*>(
                           static_cast<gameplay::FlickObject*>(contact.other->owner)))
                     : nullptr;
  // The cast above gives null for walls and other pieces, so only bumpers get past this point.
  if (stopped_ || !bumper) return;
  bounces_ += 1;
  bumper->SetContactBounce(gameplay::OffPlane(contact.point - contact.normal * contact.separation));
  // The power scales the contact's own impulse, so a red bumper, at 0, adds no speed.
  GetRigidbody()->AddVelocityChange(contact.impulse * bumper->GetBumperPower());
  if (contactParticles) {
    contactParticlesAt = gameplay::OffPlane(contact.point);
    contactParticles->Play();
  }
  OnBumperHit.Raise(bumper->BumperHit());
}

void Striker::Update() {
  gameplay::Striker::Update();
  if (State() != gameplay::StrikerState::OnBoard || stopped_) return;
  path_.insert(path_.begin(), Position());
  // Keeps the newest 12 positions, dropping the oldest from the back.
  if (path_.size() > 12) path_.pop_back();
}

Goal::Goal(PhysicsWorld& world, const QVector3D& at, QVector2D half_size) {
  SetPosition(at);
  SetBody(world, world.Add({.kind = BodySpec::Kind::Static,
                            .position = gameplay::OnPlane(at),
                            .half_size = half_size,
                            .sensor = true}));
  Body()->on_enter = [this](PhysicsBody* other) {
    if (other->owner && qobject_cast<Striker*>(static_cast<gameplay::FlickObject*>(other->owner))) {
      OnGoalScored.Raise();
    }
  };
}

}  // namespace football
