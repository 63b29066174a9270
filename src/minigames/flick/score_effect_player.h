#pragma once

#include <QHash>
#include <QString>

#include "engine/callback.h"
#include "engine/component.h"
#include "engine/particles.h"

namespace gameplay {

// Plays named moments that a drawing shows: each trigger raises `Triggered` and is counted.
class Animator : public Component {
  Q_OBJECT

 public:
  void SetTrigger(const QString& name);
  int Plays(const QString& name) const { return plays_.value(name); }

  Event<QString> Triggered;

 private:
  QHash<QString, int> plays_;
};

// Plays `particles` and every emitter among its descendants, from the beginning.
void PlayWithChildren(ParticleEmitter& particles);

// A pocket's flourish when it scores: an animation's trigger and a burst.
class ScoreEffectPlayer : public Component {
  Q_OBJECT

 public:
  // Fires the trigger when there is an animator and a name; plays the burst with its children.
  void Play();

  QString animatorTriggerName;
  Weak<Animator> animator;
  Weak<ParticleEmitter> particles;
};

}  // namespace gameplay
