#pragma once

#include "engine/component.h"

class ParticleEmitter;

// Sways an emitter to and fro along a diagonal, from when it is switched on until it finds the
// emitter stopped.
class SwingEffect : public Component {
  Q_OBJECT

 public:
  // `swingValue` is the reach to each side, and `time` the seconds of one swing.
  SwingEffect(ParticleEmitter* emitter, double swingValue, double time);

 private:
  void OnEnable() override { Start(Swing()); }
  Routine Swing();

  Weak<ParticleEmitter> emitter_;
  double swingValue_;
  const double time_;
};
