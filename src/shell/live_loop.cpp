#include "shell/live_loop.h"

#include <QCoreApplication>
#include <QDateTime>

#include "engine/device.h"
#include "engine/engine.h"

namespace {
constexpr std::chrono::milliseconds kTick(16);
}

LiveLoop::LiveLoop(double speed) : speed_(speed) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this] { Tick(); });
  timer_.start(kTick);
  since_tick_.start();
  Engine::Step(0);
}

void LiveLoop::Tick() {
  const double seconds = since_tick_.nsecsElapsed() * 1e-9 * speed_;
  since_tick_.restart();
  const int frames = qCeil(speed_);
  for (int i = 0; i < frames; ++i) Engine::Step(seconds / frames);
  // The date follows the system's, also across a suspend.
  if (speed_ == 1) Clock::SetUnixMs(QDateTime::currentMSecsSinceEpoch());
  if (Device::Get().IsQuitting()) QCoreApplication::quit();
}
