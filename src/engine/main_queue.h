#pragma once

#include <functional>
#include <memory>

#include "engine/callback.h"

// Hands work to the start of the next frame, from any thread. Kits answer through it, which is
// why they never answer inside the call.
class MainQueue {
 public:
  static void Post(QObject* owner, std::function<void()> action);

  // Calls `callback` with copies of the arguments.
  template <class... Args, class... Values>
  static void Answer(Callback<Args...> callback, Values... values) {
    Post(AppOwner(), [=] { callback(values...); });
  }

 private:
  friend class Engine;

  // What is posted meanwhile waits for the next drain. Whether there was anything.
  static bool Drain();
  static void Clear();
};

// Held from sending a request until its reply is queued, so that a stepped clock does not run
// ahead of the network. Copies share one count; a default-made one holds nothing.
class InFlight {
 public:
  static InFlight Begin();
  void End();

  // For whoever steps the clock: lets Qt's events flow until no request is out. One that is older
  // than `patience_seconds` of wall time counts as hung, and is not waited for.
  static void AwaitAll();
  static inline double patience_seconds = 10;
  // What the server sends unasked, such as a listener's change, is no request on its way: a stepped
  // clock can run through all its time before that comes on a busy machine. Runs frames that take
  // no game time until the condition holds, for up to `news_patience_ms` of wall time.
  static bool AwaitNews(const std::function<bool()>& condition);
  static inline int news_patience_ms = 3000;

 private:
  struct Request;
  std::shared_ptr<Request> request_;
};
