#pragma once

#include <QPointF>

#include "engine/component.h"
#include "engine/tween.h"

class ParticleEmitter;

// Makes an emitter's particles wave sideways, like the tail of a flag.
class ParticleTailWave : public Component {
  Q_OBJECT

 public:
  explicit ParticleTailWave(ParticleEmitter* emitter);

  QPointF axis{1, 0};
  // Added to a particle's position in every frame; it has no rest position.
  double baseAmplitude = 0.18;
  double frequency = 4;
  double speed = 1.6;
  double spatialWavelength = 0.6;
  // The wave runs along the particles' age, or else along their depth in the view.
  bool useLifeRatioForSpatial = true;
  // A denser trail, of more particles per unit travelled, waves wider and faster.
  bool modulateWithRate = true;
  double rateOverDistance = 0;
  double rateAmplitudeMultiplier = 0.08;
  double rateFrequencyMultiplier = 0.02;
  Curve amplitudeOverLife = [](double life) { return 1 - life; };

 private:
  void LateUpdate() override;

  Weak<ParticleEmitter> emitter_;
};
