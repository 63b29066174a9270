/*
 * Carries a puck from its setup through its entry slide to play and into a pocket. Init places it
 * at the origin with physics off, Enter slides it to originalPosition, and CheckAndActivate then
 * brings body and looks into line with pocketed_. Fall and ForceSetPocketed set that same flag,
 * one with an animation and the other at once.
 */
#include "minigames/flick/puck.h"

#include "engine/random.h"
#include "minigames/flick/game_sfx_manager.h"

namespace gameplay {

Puck::Puck(PhysicsWorld& world, float radius, BodySpec::Kind kind) {
  SetBody(world, world.Add({.kind = kind,
                            .layer = PhysicsLayer::Puck,
                            .radius = radius,
                            .restitution = 0.75f,
                            .friction = 0.4f,
                            .linear_damping = 0.6f,
                            .angular_damping = 1.2f,
                            .rolling_friction = 1.0f}));
  Body()->on_contact = [this](const PhysicsContact& contact) { OnContact(contact); };
  TogglePhysics(false);
}

void Puck::Init(int puckIndex, PuckType puckType, const QVector3D& position) {
  puckIndex_ = puckIndex;
  puckType_ = puckType;
  originalPosition = position;
  SetPosition({});
  SwitchSprite();
  TogglePhysics(false);
}

void Puck::SwitchSprite() {
  switch (puckType_) {
    case PuckType::Black:
      picture_ = "minigames/flick/BlackPuck";
      break;
    case PuckType::White:
      picture_ = "minigames/flick/WhitePuck";
      break;
    case PuckType::Red:
      picture_ = "minigames/flick/RedPuck";
      break;
  }
}

void Puck::TogglePhysics(bool active) {
  isActive_ = active;
  Body()->SetPhysicsActive(active);
}

void Puck::Enter(float duration, float delay, bool playSfx) {
  SetShown(true);
  pocketed_ = false;
  // The body stays out of the simulation during the delay and the slide; CheckAndActivate turns it
  // on at the end.
  TogglePhysics(false);
  SetScale(1);
  SetAlpha(1);
  MoveTo(originalPosition, duration)
      .Delay(delay)
      .OnStart([playSfx] {
        auto* sounds = GameSfxManager::Instance();
        if (playSfx && sounds) {
          sounds->PlayRandom(sounds->puckEnter, float(Random::Shared().Range(0.15, 0.35)));
        }
      })
      .OnComplete([this] { CheckAndActivate(); });
}

void Puck::CheckAndActivate() {
  SetShown(!pocketed_);
  TogglePhysics(!pocketed_);
  // A pocketed puck gets the same scale and alpha that Fall animates towards, so both routes end
  // alike.
  SetScale(pocketed_ ? 0.85f : 1);
  SetAlpha(pocketed_ ? 0 : 1);
}

void Puck::ForceSetPocketed(bool pocketed) {
  pocketed_ = pocketed;
  CheckAndActivate();
}

void Puck::Fall(const QVector3D& fallPosition) {
  // pocketed_ is set only at the end of this method, so the sound plays on the first fall and a
  // repeated call stays silent.
  if (!pocketed_) {
    if (auto* sounds = GameSfxManager::Instance()) sounds->PlayRandom(sounds->puckFall, 1);
  }
  TogglePhysics(false);
  FadeTo(0, 0.25);
  MoveTo(fallPosition, 0.15);
  // Hiding waits for the 0.25 shrink, the same length as the fade, by when the 0.15 move has
  // ended.
  ScaleTo(0.85f, 0.25).OnComplete([this] { SetShown(false); });
  pocketed_ = true;
}

void Puck::OnContact(const PhysicsContact& contact) {
  auto* sounds = GameSfxManager::Instance();
  if (!sounds) return;
  const float volume = ContactVolume(contact.impulse.lengthSquared());
  if (contact.other->Layer() == PhysicsLayer::Wall) sounds->PlayRandom(sounds->puckWallHit, volume);
  if (contact.other->Layer() == PhysicsLayer::Puck) sounds->PlayRandom(sounds->puckPuckHit, volume);
}

}  // namespace gameplay
