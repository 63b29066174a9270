#pragma once

#include <QtGlobal>
#include <atomic>

// The one source of time. It moves only when the engine steps a frame, so tests can drive it.
class Clock {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kFixedStep = 0.02;

  // Game time, in seconds since the start. It follows the time scale, and loses what a stalled
  // frame took beyond a third of a second.
  static double Time() { return Read(state_.time); }
  static double DeltaTime() { return state_.delta; }
  static double FixedTime() { return Read(state_.fixed_steps * kFixedStep); }

  // Monotonic seconds since the start, whatever the time scale.
  static double RealTime() { return Read(state_.real_time); }
  static double RealDeltaTime() { return state_.real_delta; }

  static qint64 Frame() { return Read(state_.frame); }

  // The date, in Unix milliseconds. Unlike real time it can jump.
  static qint64 UnixMs();
  static void SetUnixMs(qint64 now);

  static double TimeScale() { return state_.scale; }
  static void SetTimeScale(double scale) { state_.scale = scale; }

  // Notes whether what runs between the two reads the time: a routine's condition that does must
  // be asked in every frame.
  static void BeginWatch() {
    read_.store(false, std::memory_order_relaxed);
    watching_.store(true, std::memory_order_relaxed);
  }
  static bool EndWatch() {
    watching_.store(false, std::memory_order_relaxed);
    return read_.load(std::memory_order_relaxed);
  }

 private:
  friend class Engine;

  struct State {
    double time, delta, real_time, real_delta, scale;
    qint64 frame, fixed_steps, start_ms;
  };

  static void Reset();
  static void Advance(double real_seconds);
  // Time that passed outside frames, in full. The next frame takes the fixed steps that it spans.
  static void Rest(double real_seconds);
  static bool TakeFixedStep();

  template <class T>
  static T Read(T value) {
    if (watching_.load(std::memory_order_relaxed)) read_.store(true, std::memory_order_relaxed);
    return value;
  }

  static inline State state_{.scale = 1};
  static inline std::atomic<bool> watching_ = false, read_ = false;
};
