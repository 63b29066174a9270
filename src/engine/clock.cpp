/*
 * Sums frame lengths into game time and real time, and derives the date and the fixed steps from
 * those sums.
 */
#include "engine/clock.h"

#include <QDateTime>
#include <algorithm>

namespace {
constexpr double kLongestGameFrame = 1.0 / 3;
}

qint64 Clock::UnixMs() {
  // Marks the clock as read for a watch, since the date is worked out without the other getters.
  Read(0);
  if (state_.start_ms == 0) SetUnixMs(QDateTime::currentMSecsSinceEpoch());
  return state_.start_ms + qRound64(state_.real_time * 1000);
}

void Clock::SetUnixMs(qint64 now) { state_.start_ms = now - qRound64(state_.real_time * 1000); }

void Clock::Reset() {
  state_ = {.scale = 1};
  SetUnixMs(QDateTime::currentMSecsSinceEpoch());
}

void Clock::Advance(double real_seconds) {
  ++state_.frame;
  state_.real_delta = real_seconds;
  state_.real_time += real_seconds;
  // Capped before scaling: a 2 second frame at scale 0.5 adds 1/6 second.
  state_.delta = std::min(real_seconds, kLongestGameFrame) * state_.scale;
  state_.time += state_.delta;
}

void Clock::Rest(double real_seconds) {
  state_.real_time += real_seconds;
  state_.time += real_seconds * state_.scale;
}

bool Clock::TakeFixedStep() {
  // At time 0.05 this grants two steps, to 0.02 and 0.04, then refuses.
  if (FixedTime() + kFixedStep > state_.time) return false;
  ++state_.fixed_steps;
  return true;
}
