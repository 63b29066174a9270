#pragma once

#include <QtGlobal>

// The one source of time. It moves only when the engine steps a frame, so tests can drive it.
class Clock {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kFixedStep = 0.02;

  // Game time, in seconds since the start. It follows the time scale, and loses what a stalled
  // frame took beyond a third of a second.
  static double Time() { return state_.time; }
  static double DeltaTime() { return state_.delta; }
  static double FixedTime() { return state_.fixed_steps * kFixedStep; }

  // Monotonic seconds since the start, whatever the time scale.
  static double RealTime() { return state_.real_time; }
  static double RealDeltaTime() { return state_.real_delta; }

  static qint64 Frame() { return state_.frame; }

  // The date, in Unix milliseconds. Unlike real time it can jump.
  static qint64 UnixMs();
  static void SetUnixMs(qint64 now);

  static double TimeScale() { return state_.scale; }
  static void SetTimeScale(double scale) { state_.scale = scale; }

 private:
  friend class Engine;

  struct State {
    double time, delta, real_time, real_delta, scale;
    qint64 frame, fixed_steps, start_ms;
  };

  static void Reset();
  static void Advance(double real_seconds);
  static bool TakeFixedStep();

  static inline State state_{.scale = 1};
};
