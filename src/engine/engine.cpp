#include "engine/engine.h"

#include <QCoreApplication>
#include <cmath>

#include "engine/device.h"
#include "engine/main_queue.h"
#include "engine/scenes.h"
#include "engine/stored_settings.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace {
bool stepping = false;
}

Engine::Engine() {
  Clock::Reset();
  Device::Get().paused_ = Device::Get().quitting_ = false;
  World::Open();
}

Engine::~Engine() {
  World::Close();
  Scheduler::StopAll();
  Tween::Reset();
  MainQueue::Clear();
  Scenes::Reset();
  StoredSettings::Close();
  // What the closed world let go of with deleteLater, such as a room, would otherwise outlive the
  // app: Qt frees nothing that is still waiting when its event loop ends.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Engine::Step(double real_seconds) {
  // A nested event loop, such as a dialog's, must not start a frame inside a frame.
  if (std::exchange(stepping, true)) return;
  Clock::Advance(real_seconds);
  Scenes::RunPendingLoad();
  World::RunStartSteps();
  MainQueue::Drain();
  World::RunStartSteps();
  while (Clock::TakeFixedStep()) World::RunFixedUpdates();
  World::RunUpdates();
  Scheduler::RunDue();
  Tween::AdvanceAll(Clock::DeltaTime());
  World::RunStartSteps();
  World::RunLateUpdates();
  Scheduler::RunEndOfFrame();
  FrameEnded.Raise();
  World::FreeDestroyed();
  StoredSettings::Save();
  stepping = false;
}

void Engine::Advance(double seconds) {
  for (long frames = std::lround(seconds / Clock::kFrame); frames > 0; --frames) Step();
}
