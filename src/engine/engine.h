#pragma once

#include <functional>

#include "engine/callback.h"
#include "engine/clock.h"

// The frame loop and all that it drives. One exists at a time, with or without a window; ending
// it destroys every component.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame: a pending scene load, queued results, start steps, fixed steps, updates, routines
  // and delayed calls, tweens, late updates, end-of-frame waiters. Input arrives between frames.
  static void Step(double real_seconds = Clock::kFrame);
  // As many frames as make `seconds`.
  static void Advance(double seconds);

  // For a loop on the wall clock, which need not step while the screen is still: after a frame,
  // how many seconds of wall time may pass before the next one has work. 0 means at once, and
  // infinity until `Woken`.
  static double RestSeconds();
  // The loop rested that long without frames. The time passes in full, unlike a stalled frame.
  static void Rested(double real_seconds);
  // From any thread: a frame is wanted, for input or a queued result. `Woken` follows on the main
  // thread.
  static void Wake();
  // During a frame: the next one must follow, as while a view is made over frames.
  static void KeepAwake();

  static inline Event<> Woken;

  // Raised last in every frame, just before destroyed components are freed.
  static inline Event<> FrameEnded;
};
