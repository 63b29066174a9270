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

  // Raised last in every frame, just before destroyed components are freed.
  static inline Event<> FrameEnded;
};
