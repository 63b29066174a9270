#include "app/multi_finger_tap_gesture.h"

#include <gtest/gtest.h>

namespace {

struct Tap {
  const char* what;
  int fingers;
  double held;   // Seconds from the first finger down to the last one up.
  double slide;  // Units that the last finger slides.
  bool uploads;
};

// Puts `tap.fingers` fingers down at `start`, slides the last one, and lifts them one by one.
int Play(MultiFingerTapGesture& gesture, const Tap& tap, double start) {
  int uploads = 0;
  const auto upload = [&uploads] { ++uploads; };
  std::vector<TouchPoint> down;
  for (int finger = 0; finger < tap.fingers; ++finger) {
    down.push_back({.id = finger, .position = {100.0 + 20 * finger, 400}, .justDown = true});
    gesture.Update(down, start, upload);
    down.back().justDown = false;
  }
  down.back().position.ry() += tap.slide;
  gesture.Update(down, start + tap.held / 2, upload);
  while (!down.empty()) {
    down.pop_back();
    gesture.Update(down, start + tap.held, upload);
  }
  return uploads;
}

TEST(MultiFingerTapGesture, SendsTheLogsOnlyForAShortStillTapOfFourFingers) {
  const Tap taps[] = {
      {"four fingers", 4, 0.3, 0, true},   {"a finger slides to the limit", 4, 0.5, 60, true},
      {"five fingers", 5, 0.3, 0, false},  {"three fingers", 3, 0.3, 0, false},
      {"held too long", 4, 0.7, 0, false}, {"a finger slides", 4, 0.3, 61, false},
  };
  for (const Tap& tap : taps) {
    MultiFingerTapGesture gesture;
    EXPECT_EQ(Play(gesture, tap, 20), tap.uploads ? 1 : 0) << tap.what;
  }
}

TEST(MultiFingerTapGesture, WaitsFifteenSecondsBeforeTheFirstAndBetweenTwo) {
  const Tap tap = {"four fingers", 4, 0.3, 0, true};
  MultiFingerTapGesture gesture;
  EXPECT_EQ(Play(gesture, tap, 10), 0) << "too soon after the start";
  EXPECT_EQ(Play(gesture, tap, 20), 1);
  EXPECT_EQ(Play(gesture, tap, 30), 0) << "10 s after the last";
  EXPECT_EQ(Play(gesture, tap, 36), 1);
}

}  // namespace
