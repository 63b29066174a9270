/*
 * Runs coroutines that span frames, from two shared lists. `Start` runs a routine up to its first
 * wait; `Wait::await_suspend` then notes in the task on top of `executing` what it waits for, and
 * `Resume` puts the task in `waiting`. `RunPass` resumes the tasks that are due, and those that
 * wait again go to the back of `waiting`. Ending a task frees its frames at once unless it is
 * executing, in which case `Resume` or `RunPass` frees them afterwards.
 */
#include "engine/routine.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <optional>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/owner.h"

struct RoutineTask {
  // Only compared, as it may outlast the object; `owner` tells whether that still lives.
  QObject* owner_key;
  Weak<QObject> owner;
  Scheduler::Kind kind;
  std::optional<Routine> routine;
  // The routine that was started, and the one nested deepest in it, which is where to resume.
  std::coroutine_handle<> outermost, innermost;
  const Wait* wait = nullptr;  // Lies in the suspended frame.
  double due = 0;
  qint64 waiting_since = 0;
  // A condition that reads the clock can come true in a frame in which nothing else happens.
  bool asks_time = true;
  bool executing = false;
  bool ended = false;
};

namespace {

using Task = std::shared_ptr<RoutineTask>;

// Sixty frames of 1/60 s must make a second, whatever the rounding.
constexpr double kTimeTolerance = 1e-7;

std::vector<Task> waiting;    // Holds gaps while a pass is under way.
std::vector<Task> executing;  // A routine may start another, so this is a stack.

void End(RoutineTask& task) {
  task.ended = true;
  // A frame must not be destroyed while it runs; whoever set `executing` sees `ended` afterwards
  // and ends the task again.
  if (!task.executing) task.routine.reset();
}

void Resume(Task task) {
  executing.push_back(task);
  task->executing = true;
  task->innermost.resume();
  task->executing = false;
  executing.pop_back();
  if (task->ended || task->outermost.done() || !task->owner) {
    End(*task);
  } else {
    waiting.push_back(std::move(task));
  }
}

bool IsDue(RoutineTask& task, bool end_of_frame) {
  const Wait& wait = *task.wait;
  if (end_of_frame) return wait.kind == Wait::Kind::EndOfFrame;
  // A wait begun in this frame is left for a later one, even `Seconds(0)`.
  if (task.waiting_since == Clock::Frame()) return false;
  switch (wait.kind) {
    case Wait::Kind::GameTime:
      return Clock::Time() + kTimeTolerance >= task.due;
    case Wait::Kind::RealTime:
      return Clock::RealTime() + kTimeTolerance >= task.due;
    case Wait::Kind::Frames:
      return Clock::Frame() - task.waiting_since >= wait.amount;
    case Wait::Kind::EndOfFrame:
      return false;
    case Wait::Kind::Condition:
      // The condition lies in the frame, and might stop its own routine.
      task.executing = true;
      Clock::BeginWatch();
      const bool holds = wait.condition();
      task.asks_time = Clock::EndWatch();
      task.executing = false;
      return holds;
  }
  return false;
}

bool RunPass(bool end_of_frame) {
  // Tasks added during the pass lie past `count`, so a routine that loops on `EndOfFrame` goes
  // round once a pass, not forever.
  const size_t count = waiting.size();
  bool went_on = false;
  for (size_t i = 0; i < count; ++i) {
    RoutineTask& task = *waiting[i];
    const bool due = !task.ended && task.owner && IsDue(task, end_of_frame);
    // Tested again, since the condition that `IsDue` ran may have stopped the task or destroyed
    // its owner.
    if (task.ended || !task.owner) {
      // The slot is emptied first, as the destructors in the frame may reach `waiting` again.
      End(*std::exchange(waiting[i], nullptr));
    } else if (due) {
      Resume(std::move(waiting[i]));
      went_on = true;
    }
  }
  std::erase(waiting, nullptr);
  return went_on;
}

template <class Test>
void EndWhere(Test matches) {
  for (const auto* tasks : {&executing, &waiting}) {
    // By index: a frame's destructors may start other routines.
    for (size_t i = 0; i < tasks->size(); ++i) {
      // Holds a copy, since the list may grow and move while frames are destroyed. An ended task
      // stays in `waiting` until the next pass.
      if (const Task task = (*tasks)[i]; task && matches(*task)) End(*task);
    }
  }
}

Routine CallAfter(Wait wait, std::function<void()> call) {
  co_await wait;
  call();
}

}  // namespace

Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

void Wait::await_suspend(std::coroutine_handle<> suspended) {
  assert(!executing.empty());
  RoutineTask& task = *executing.back();
  task.innermost = suspended;
  task.wait = this;
  task.waiting_since = Clock::Frame();
  task.asks_time = true;
  task.due = amount + (kind == Kind::RealTime ? Clock::RealTime() : Clock::Time());
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
  // The nested routine starts at once and at its end hands control to `caller`; the outermost
  // keeps the no-op handle, which returns to `Resume`.
  frame_.promise().caller = caller;
  return frame_;
}

bool RoutineHandle::IsRunning() const {
  const Task task = task_.lock();
  return task && !task->ended && task->owner;
}

void RoutineHandle::Stop() {
  if (const Task task = task_.lock()) End(*task);
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Scheduler::Start(QObject* owner, Routine routine, Kind kind) {
  if (!IsAlive(owner)) return {};
  // Begun outside a frame, say by a tap, it may wait for less than the loop meant to rest.
  Engine::Wake();
  // Read before the move below empties `routine`.
  const std::coroutine_handle<> frame = routine.frame_;
  const auto task =
      std::make_shared<RoutineTask>(owner, owner, kind, std::move(routine), frame, frame);
  Resume(task);
  return RoutineHandle(task);
}

// If `wait` is a condition that already holds, `call` runs before this returns.
RoutineHandle Scheduler::After(QObject* owner, Wait wait, std::function<void()> call) {
  return Start(owner, CallAfter(std::move(wait), std::move(call)), Kind::DelayedCall);
}

void Scheduler::Stop(const QObject* owner, Kind kind) {
  EndWhere([=](const RoutineTask& task) { return task.owner_key == owner && task.kind == kind; });
}

bool Scheduler::RunDue() { return RunPass(/*end_of_frame=*/false); }

bool Scheduler::RunEndOfFrame() { return RunPass(/*end_of_frame=*/true); }

double Scheduler::SecondsToNextDue() {
  double soonest = std::numeric_limits<double>::infinity();
  for (const Task& task : waiting) {
    if (!task || task->ended || !task->owner) continue;
    switch (task->wait->kind) {
      case Wait::Kind::GameTime:
        // At scale 0 game time stands still, so such waits set no limit. At 0.5, three game
        // seconds are six wall seconds.
        if (Clock::TimeScale() > 0)
          soonest = std::min(soonest, (task->due - Clock::Time()) / Clock::TimeScale());
        break;
      case Wait::Kind::RealTime:
        soonest = std::min(soonest, task->due - Clock::RealTime());
        break;
      case Wait::Kind::Frames:
      case Wait::Kind::EndOfFrame:
        return 0;
      case Wait::Kind::Condition:
        if (task->asks_time) return 0;
        break;
    }
  }
  return std::max(0.0, soonest);
}

void Scheduler::StopAll() {
  EndWhere([](const RoutineTask&) { return true; });
  waiting.clear();
}
