/*
 * Turns the angle from 0 to 180 degrees and back in an endless routine, resting after each half.
 */
#include "framework/widgets/flip_icon_animation.h"

#include <algorithm>

#include "engine/clock.h"

namespace {
constexpr double kTurned = 180;
}

FlipIconAnimation::FlipIconAnimation(QColor first, QColor second)
    : color_(first), FirstColor(first), SecondColor(second) {}

Routine FlipIconAnimation::FlipForever() {
  while (true) {
    co_await Flip(kTurned, SecondColor);
    co_await Flip(0, FirstColor);
  }
}

Routine FlipIconAnimation::Flip(double target, QColor next) {
  // Signed, so one loop serves both directions; it is fixed here, so a changed length counts from
  // the next flip.
  const double step = (target - currentY()) / AnimationLength * Clock::kFixedStep;
  do {
    co_await NextFrame();
    // The clamp lands exactly on 0 or 180, without which the loop's exact comparison might never
    // end.
    set_currentY(std::clamp(currentY() + step, 0.0, kTurned));
    if (currentY() > target / 2) set_color(next);
  } while (currentY() != target);
  co_await Seconds(AnimationDelay);
}
