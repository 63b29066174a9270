#include "engine/engine.h"

#include <QCoreApplication>
#include <atomic>
#include <cmath>
#include <mutex>

#include "engine/device.h"
#include "engine/main_queue.h"
#include "engine/scenes.h"
#include "engine/stored_settings.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace {

bool stepping = false;
// Whether the last frame did something whose effects the next one may meet.
bool busy = false;
std::atomic<bool> woken = false;

// Receives the posted events that carry a wake to the main thread.
class Waker : public QObject {
 public:
  static constexpr auto kWakeEvent = QEvent::Type(QEvent::User + 71);

  // At most one is on its way.
  static void Post() {
    if (posted.exchange(true)) return;
    const std::lock_guard lock(mutex);
    if (instance) QCoreApplication::postEvent(instance, new QEvent(kWakeEvent));
  }

  static inline std::mutex mutex;
  static inline Waker* instance = nullptr;
  static inline std::atomic<bool> posted = false;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != kWakeEvent) return QObject::event(event);
    posted = false;
    Engine::Woken.Raise();
    return true;
  }
};

}  // namespace

Engine::Engine() {
  Clock::Reset();
  Device::Get().paused_ = Device::Get().quitting_ = false;
  World::Open();
  const std::lock_guard lock(Waker::mutex);
  Waker::instance = new Waker;
  Waker::posted = false;
}

Engine::~Engine() {
  World::Close();
  Scheduler::StopAll();
  Tween::Reset();
  MainQueue::Clear();
  Scenes::Reset();
  StoredSettings::Close();
  {
    const std::lock_guard lock(Waker::mutex);
    delete std::exchange(Waker::instance, nullptr);
    Waker::posted = false;
  }
  // What the closed world let go of with deleteLater, such as a room, would otherwise outlive the
  // app: Qt frees nothing that is still waiting when its event loop ends.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Engine::Step(double real_seconds) {
  // A nested event loop, such as a dialog's, must not start a frame inside a frame.
  if (std::exchange(stepping, true)) return;
  // A frame that follows one that did anything runs too: what a frame changes can start QML's
  // animations only once Qt has taken its queued calls, and conditions see the change next frame.
  busy =
      woken.exchange(false) || Scenes::IsLoading() || Tween::AnyRunning() || World::NeedsFrames();
  Clock::Advance(real_seconds);
  Scenes::RunPendingLoad();
  busy |= World::RunStartSteps();
  busy |= MainQueue::Drain();
  busy |= World::RunStartSteps();
  while (Clock::TakeFixedStep()) World::RunFixedUpdates();
  World::RunUpdates();
  busy |= Scheduler::RunDue();
  Tween::AdvanceAll(Clock::DeltaTime());
  busy |= World::RunStartSteps();
  World::RunLateUpdates();
  busy |= Scheduler::RunEndOfFrame();
  FrameEnded.Raise();
  World::FreeDestroyed();
  StoredSettings::Save();
  stepping = false;
}

void Engine::Advance(double seconds) {
  for (long frames = std::lround(seconds / Clock::kFrame); frames > 0; --frames) Step();
}

double Engine::RestSeconds() {
  if (busy || woken || Scenes::IsLoading() || Tween::AnyRunning() || World::NeedsFrames()) return 0;
  return Scheduler::SecondsToNextDue();
}

void Engine::Rested(double real_seconds) { Clock::Rest(real_seconds); }

void Engine::Wake() {
  woken = true;
  Waker::Post();
}

void Engine::KeepAwake() { busy = true; }
