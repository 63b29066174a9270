/*
 * Counts and raises named animation triggers, and starts a particle burst by walking the component
 * tree.
 */
#include "minigames/flick/score_effect_player.h"

namespace gameplay {

void Animator::SetTrigger(const QString& name) {
  plays_[name] += 1;
  Triggered.Raise(name);
}

namespace {

void PlayUnder(Component& parent) {
  for (Component* child : parent.Children()) {
    if (auto* emitter = qobject_cast<ParticleEmitter*>(child)) emitter->Play();
    // This descends through children that are not emitters too, so an emitter nested below one
    // still plays.
    PlayUnder(*child);
  }
}

}  // namespace

void PlayWithChildren(ParticleEmitter& particles) {
  particles.Play();
  PlayUnder(particles);
}

void ScoreEffectPlayer::Play() {
  if (animator && !animatorTriggerName.isEmpty()) animator->SetTrigger(animatorTriggerName);
  if (particles) PlayWithChildren(*particles);
}

}  // namespace gameplay
