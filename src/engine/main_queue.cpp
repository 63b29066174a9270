/*
 * Queues callbacks under a mutex until a drain takes the whole batch, and separately tracks
 * requests that await a reply. The list of flights holds weak references, so a request lives only
 * as long as its tokens. Both waiting loops pump Qt's events on the calling thread: AwaitAll
 * watches the flights, while AwaitNews also steps the engine until its condition holds.
 */
#include "engine/main_queue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <mutex>

#include "engine/engine.h"

namespace {

std::mutex queue_mutex;
std::vector<VoidCallback> queue;

std::vector<VoidCallback> TakeQueue() {
  const std::lock_guard lock(queue_mutex);
  // Swapping the batch out releases the mutex before Drain calls it, so an action can Post again
  // without deadlock.
  return std::exchange(queue, {});
}

using WallClock = std::chrono::steady_clock;

struct Flight {
  WallClock::time_point began = WallClock::now();
  std::atomic<bool> ended = false;
};

std::mutex flights_mutex;
std::vector<std::weak_ptr<Flight>> flights;

bool HasEnded(const std::weak_ptr<Flight>& weak) {
  // A request whose last token went away without End counts as ended too.
  const auto flight = weak.lock();
  return !flight || flight->ended;
}

bool AnyInFlight(double patience_seconds) {
  const std::lock_guard lock(flights_mutex);
  std::erase_if(flights, HasEnded);
  if (flights.empty()) return false;
  // The last begun is the youngest, so once it outlasts the patience the earlier ones have too.
  const auto newest = flights.back().lock();
  return newest &&
         WallClock::now() - newest->began < std::chrono::duration<double>(patience_seconds);
}

}  // namespace

void MainQueue::Post(QObject* owner, std::function<void()> action) {
  const std::lock_guard lock(queue_mutex);
  queue.emplace_back(owner, std::move(action));
  Engine::Wake();
}

bool MainQueue::Drain() {
  const std::vector<VoidCallback> taken = TakeQueue();
  for (const VoidCallback& action : taken) action();
  return !taken.empty();
}

void MainQueue::Clear() { TakeQueue(); }

struct InFlight::Request : Flight {};

InFlight InFlight::Begin() {
  InFlight token;
  token.request_ = std::make_shared<Request>();
  const std::lock_guard lock(flights_mutex);
  std::erase_if(flights, HasEnded);
  flights.push_back(token.request_);
  return token;
}

void InFlight::End() {
  if (request_) request_->ended = true;
}

void InFlight::AwaitAll() {
  while (true) {
    QCoreApplication::processEvents();
    // processEvents alone does not carry out a deleteLater, so those events are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!AnyInFlight(patience_seconds)) return;
    QThread::usleep(100);
  }
}

bool InFlight::AwaitNews(const std::function<bool()>& condition) {
  for (const QDeadlineTimer patience(news_patience_ms); !condition();) {
    if (patience.hasExpired()) return false;
    QCoreApplication::processEvents();
    QThread::usleep(200);
    Engine::Step(0);
  }
  return true;
}
