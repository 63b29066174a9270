#include "shell/live_loop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cmath>

#include "engine/device.h"
#include "engine/engine.h"

namespace {
constexpr std::chrono::milliseconds kTick(16);
// A rest longer than this is taken in parts.
constexpr double kLongestRest = 3600;
}  // namespace

LiveLoop::LiveLoop(double speed) : speed_(speed) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this] { Tick(); });
  Engine::Woken.Subscribe(&timer_, [this] {
    if (resting_) Tick();
  });
  since_tick_.start();
  Engine::Step(0);
  PlanNext();
}

void LiveLoop::Tick() {
  double seconds = since_tick_.nsecsElapsed() * 1e-9 * speed_;
  since_tick_.restart();
  if (std::exchange(resting_, false)) {
    // Woken from a rest, the first frame is of the usual length and the rest passes outside it.
    const double rested = std::max(0.0, seconds - Clock::kFrame * speed_);
    Engine::Rested(rested);
    seconds -= rested;
  }
  const int frames = qCeil(speed_);
  for (int i = 0; i < frames; ++i) Engine::Step(seconds / frames);
  // The date follows the system's, also across a suspend.
  if (speed_ == 1) Clock::SetUnixMs(QDateTime::currentMSecsSinceEpoch());
  if (Device::Get().IsQuitting()) QCoreApplication::quit();
  PlanNext();
}

void LiveLoop::PlanNext() {
  const double rest = Engine::RestSeconds() / speed_;
  if (rest * 1000 < kTick.count()) {
    if (!timer_.isActive() || timer_.intervalAsDuration() != kTick) timer_.start(kTick);
    return;
  }
  resting_ = true;
  if (std::isinf(rest)) {
    timer_.stop();
  } else {
    timer_.start(std::chrono::milliseconds(qCeil(std::min(rest, kLongestRest) * 1000)));
  }
}
