#pragma once

#include "engine/tween.h"

// The four curves that panels move by. The two that fall from 1 to 0 play a tween backwards: it
// jumps to its end value and travels to its start value.
class PelmorAnimationCurves {
 public:
  static double STANDARD_EASE_IN(double time);
  static double STANDARD_EASE_OUT(double time);
  static double ACCELERATE_EASE(double time);
  static double DECCELERATE_EASE(double time);
};
