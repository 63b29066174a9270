#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

class QObject;
struct RoutineTask;

// What a routine can `co_await`, besides another routine, its handle and a tween.
struct Wait {
  enum class Kind { GameTime, RealTime, Frames, EndOfFrame, Condition };

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}

  Kind kind;
  double amount = 0;
  std::function<bool()> condition;
};

inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait Frames(int count) { return {Wait::Kind::Frames, double(count)}; }
inline Wait NextFrame() { return Frames(1); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Does not wait at all if the condition already holds; else asks once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

// Work that spans frames. Give it to `Component::Start`, or `co_await` it from another routine.
// Take parameters by value: a reference would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
        return ended.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    [[noreturn]] void unhandled_exception() { std::terminate(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
  void await_resume() const {}

 private:
  friend class Scheduler;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A started routine or a delayed call. An empty or outdated handle is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  // A routine that stops itself runs on to its next wait.
  void Stop();
  Wait operator co_await() const;

 private:
  friend class Scheduler;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  std::weak_ptr<RoutineTask> task_;
};

// Runs routines and delayed calls, in the order in which they began to wait. Components reach it
// through `Start` and `After`.
class Scheduler {
 public:
  enum class Kind { Routine, DelayedCall };

  static RoutineHandle Start(QObject* owner, Routine routine, Kind kind = Kind::Routine);
  static RoutineHandle After(QObject* owner, Wait wait, std::function<void()> call);
  static void Stop(const QObject* owner, Kind kind);

 private:
  friend class Engine;

  // Whether any routine went on.
  static bool RunDue();
  static bool RunEndOfFrame();
  static void StopAll();
  // Wall seconds until a routine waiting on time is due; 0 for one that waits on frames or on a
  // condition that reads the clock. Other conditions are asked only in the frames that run.
  static double SecondsToNextDue();
};
