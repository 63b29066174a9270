/*
 * Runs a routine that tweens the emitter's origin from one side to the other.
 */
#include "framework/widgets/effects/swing_effect.h"

#include "engine/particles.h"
#include "engine/tween.h"

SwingEffect::SwingEffect(ParticleEmitter* emitter, double swingValue, double time)
    : emitter_(emitter), swingValue_(swingValue), time_(time) {}

Routine SwingEffect::Swing() {
  constexpr double kSwingAndRest = 1.1;
  while (emitter_ && emitter_->IsEmitting()) {
    // The sign turns before the first swing: a reach of 2 goes first to (-2, 2), then to (2, -2).
    swingValue_ = -swingValue_;
    ParticleEmitter* emitter = emitter_;
    const QPointF from = emitter->origin, to(swingValue_, -swingValue_);
    Tween::Value(emitter, 0, 1, time_,
                 [=](double progress) { emitter->origin = Lerp(from, to, progress); });
    // Waiting past the tween's end lets the next swing start from a settled origin.
    co_await Seconds(time_ * kSwingAndRest);
  }
}
