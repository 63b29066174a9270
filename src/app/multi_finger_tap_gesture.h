#pragma once

#include <QHash>
#include <functional>

#include "engine/device.h"

// Tells a short tap of exactly four fingers, none of which slides, from everything else. It fires
// at most once in 15 s, and not in the app's first 15 s.
class MultiFingerTapGesture {
 public:
  int requiredFingerCount = 4;
  double maxTapDuration = 0.6;    // Seconds, from the first finger down to the last one up.
  double maxFingerMovement = 60;  // Units, from where each finger came down.
  double gestureDetectionTimeout = 15;

  // With the fingers that are down at `now`, in seconds of game time; runs `uploadLogs` on a tap.
  void Update(const std::vector<TouchPoint>& touches, double now,
              const std::function<void()>& uploadLogs);

 private:
  bool IsTap(double now) const;

  double touchSessionStartTime = -1;
  int maxSimultaneousTouches = 0;
  QHash<int, QPointF> touchStartPositions;
  QHash<int, double> touchMaxMovement;
  double lastGestureTime = 0;
};
