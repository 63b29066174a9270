/*
 * Offsets an emitter's particles along `axis` by a travelling sine. Every late update works the
 * wave out afresh from the clock, so no phase is carried between frames.
 */
#include "framework/widgets/effects/particle_tail_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/clock.h"
#include "engine/particles.h"

namespace {

constexpr double kShortestAxis = 1e-5;
constexpr double kShortestWavelength = 1e-4;

}  // namespace

ParticleTailWave::ParticleTailWave(ParticleEmitter* emitter) : emitter_(emitter) {}

void ParticleTailWave::LateUpdate() {
  const double axisLength = std::hypot(axis.x(), axis.y());
  if (!emitter_ || !emitter_->IsEmitting() || axisLength <= kShortestAxis) return;

  const double rate = modulateWithRate ? rateOverDistance : 0;
  // With the default multipliers, a rate of 10 widens the wave by 1.8, from 0.18 to 0.324, and
  // quickens it from 4 to 4.8.
  const double amplitude = baseAmplitude * (1 + rate * rateAmplitudeMultiplier);
  const double turns = Clock::Time() * frequency * (1 + rate * rateFrequencyMultiplier);
  emitter_->Displace([&](QPointF position, double life) {
    const double along = useLifeRatioForSpatial ? life : position.y();
    // The floor keeps a zero wavelength from dividing by zero.
    const double lag = along / std::max(spatialWavelength, kShortestWavelength) * speed;
    const double wave = std::sin(2 * std::numbers::pi * (turns - lag));
    return axis / axisLength * amplitude * wave * amplitudeOverLife(life);
  });
}
