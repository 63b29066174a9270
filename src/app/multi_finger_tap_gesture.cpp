/*
 * Follows the touches from call to call and runs the log upload when they turn out to be a tap. A
 * session opens with the first finger and closes when none is left; the verdict falls only then,
 * so Update must be called with an empty list too.
 */
#include "app/multi_finger_tap_gesture.h"

#include <QLineF>

#include "framework/library/vl_debug_logger.h"

void MultiFingerTapGesture::Update(const std::vector<TouchPoint>& touches, double now,
                                   const std::function<void()>& uploadLogs) {
  if (touches.empty()) {
    if (touchSessionStartTime < 0) return;
    // IsTap reads the session's start time, so it has to run before the reset to -1, which marks
    // that no session is open.
    const bool tap = IsTap(now);
    touchSessionStartTime = -1;
    // The last gesture's time starts at 0, so a tap at 12 s is ignored, and so is one exactly 15 s
    // after the last.
    if (!tap || now - lastGestureTime <= gestureDetectionTimeout) return;
    qCInfo(GameLog).noquote() << QStringLiteral("[MultiFingerTapGesture] %1-finger tap detected.")
                                     .arg(requiredFingerCount);
    lastGestureTime = now;
    if (uploadLogs) uploadLogs();
    return;
  }
  if (touchSessionStartTime < 0) {
    touchSessionStartTime = now;
    maxSimultaneousTouches = 0;
    touchStartPositions.clear();
    touchMaxMovement.clear();
  }
  maxSimultaneousTouches = std::max(maxSimultaneousTouches, static_cast<int>(touches.size()));
  for (const TouchPoint& touch : touches) {
    if (touch.justDown) {
      touchStartPositions.insert(touch.id, touch.position);
      touchMaxMovement.insert(touch.id, 0);
      continue;
    }
    // A finger whose landing was not seen has no start to measure from, though it still counts
    // towards the maximum.
    if (!touchStartPositions.contains(touch.id)) continue;
    const double moved = QLineF(touchStartPositions.value(touch.id), touch.position).length();
    // Keeping the farthest distance means that a finger which slides 80 units and returns still
    // fails the limit of 60.
    touchMaxMovement[touch.id] = std::max(touchMaxMovement.value(touch.id), moved);
  }
}

bool MultiFingerTapGesture::IsTap(double now) const {
  if (maxSimultaneousTouches != requiredFingerCount) return false;
  if (now - touchSessionStartTime > maxTapDuration) return false;
  for (const double moved : touchMaxMovement) {
    if (moved > maxFingerMovement) return false;
  }
  return true;
}
