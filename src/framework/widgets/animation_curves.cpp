/*
 * Eases tween progress along Bezier curves, each built at its first use and then reused. Two
 * functions return the rising curve itself; the other two subtract one from 1 and so fall.
 */
#include "framework/widgets/animation_curves.h"

namespace {

// From 0 to 1 with level handles, whose lengths are the two weights.
QEasingCurve Rising(double out_weight, double in_weight) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  // The segment starts at (0, 0). Rising(0.4, 0.8) has its control points at (0.4, 0) and (0.2,
  // 1).
  curve.addCubicBezierSegment({out_weight, 0}, {1 - in_weight, 1}, {1, 1});
  return curve;
}

}  // namespace

double PelmorAnimationCurves::STANDARD_EASE_IN(double time) {
  static const QEasingCurve curve = Rising(0.4, 0.8);
  return curve.valueForProgress(time);
}

double PelmorAnimationCurves::STANDARD_EASE_OUT(double time) { return 1 - STANDARD_EASE_IN(time); }

double PelmorAnimationCurves::ACCELERATE_EASE(double time) {
  static const QEasingCurve curve = Rising(0, 0.8);
  return curve.valueForProgress(time);
}

double PelmorAnimationCurves::DECCELERATE_EASE(double time) {
  // A weight of 0 puts the second control point on the end point, so this curve starts level but
  // is still moving when it arrives.
  static const QEasingCurve curve = Rising(0.4, 0);
  return 1 - curve.valueForProgress(time);
}
