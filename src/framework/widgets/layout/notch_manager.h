#pragma once

#include <QPointF>
#include <optional>

#include "engine/callback.h"

// The insets of the safe area: the top one in `offsetMax`, the bottom one in `offsetMin`.
struct SafeAreaSize {
  // In canvas units, the top inset negated: what the corners of a full-screen item move by, y up.
  SafeAreaSize operator/(double scaleFactor) const {
    return {offsetMax / -scaleFactor, offsetMin / scaleFactor};
  }

  QPointF offsetMax;
  QPointF offsetMin;
};

// The safe area in pixels, for what is placed outside the canvas, such as a banner. A view fits
// itself with `IOSSafeArea`.
class NotchManager {
 public:
  // Flags. No phone has insets on the left or right here, so those two measure nothing.
  enum SidesAffected { None = 0, Up = 1, Down = 2, Right = 4, Left = 8, All = -1 };
  enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

  // Pixels per canvas unit, as they were at the first call.
  static double CanvasScaleFactor();
  // `match` weighs the height against the width, from 0 to 1.
  static double CalculateScaleFactor(MatchMode matchMode, double match);

  static SafeAreaSize GetSafeAreaSize(int sides);
  static SafeAreaSize GetSafeAreaSizeScaled(int sides, std::optional<double> scaleFactor = {});

  // Raised whenever the safe area changes.
  static Event<>& OnUpdateNotch();
};
