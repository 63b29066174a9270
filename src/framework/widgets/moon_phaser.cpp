/*
 * Moves the shown value frame by frame, either round the cycle or towards the chosen phase.
 */
#include "framework/widgets/moon_phaser.h"

#include <algorithm>
#include <cmath>

namespace {
double ValueOf(int phase) { return static_cast<double>(phase) / MoonPhaser::MAX_PHASES; }
}  // namespace

void MoonPhaser::SetPhaser(int phase) {
  // This comes before the new phase is stored, so that the easing starts from the old one.
  set_currentValue(ValueOf(phaser));
  phaser = std::clamp(phase, 0, 2 * MAX_PHASES);
}

void MoonPhaser::DoSlicedLateUpdate(double deltaTime) {
  const double step = transitionSpeed * deltaTime;
  set_currentValue(autoPlay
                       ? std::fmod(currentValue() + step, 2)
                       : std::lerp(currentValue(), ValueOf(phaser), std::clamp(step, 0.0, 1.0)));
}
