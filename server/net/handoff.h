#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <exception>
#include <functional>
#include <iostream>
#include <mutex>
#include <utility>
#include <vector>

namespace server::net {

namespace asio = boost::asio;

// Work for another thread's io_context, handed over in batches: what piles up while that thread
// is busy costs it one wake-up in all.
class Handoff {
 public:
  explicit Handoff(asio::io_context& io) : io_(io) {}

  // While one is alive, what its thread hands over waits until the last one ends: all that one
  // handler hands another thread then wakes that thread once.
  class Hold {
   public:
    Hold() { ++depth_; }
    ~Hold() {
      if (--depth_ > 0) return;
      for (Handoff* handoff : std::exchange(held_, {})) handoff->Wake();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
  };

  void Post(std::function<void()> work) {
    {
      const std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(work));
      if (std::exchange(posted_, true)) return;
    }
    if (depth_ > 0) return held_.push_back(this);
    Wake();
  }

  // For work that the caller then waits for: its thread wakes now, whatever holds it back. A wake
  // still held finds nothing left.
  void PostNow(std::function<void()> work) {
    {
      const std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(work));
      posted_ = true;
    }
    Wake();
  }

 private:
  void Wake() {
    asio::post(io_, [this] { Run(); });
  }

  static inline thread_local int depth_ = 0;
  static inline thread_local std::vector<Handoff*> held_;

  // The two lists trade places, so that neither grows again from nothing for each batch.
  void Run() {
    {
      const std::lock_guard lock(mutex_);
      running_.swap(waiting_);
      posted_ = false;
    }
    for (std::function<void()>& work : running_) {
      try {
        work();
      } catch (const std::exception& error) {
        std::cerr << "server: " << error.what() << '\n';
      }
    }
    running_.clear();
  }

  asio::io_context& io_;
  std::mutex mutex_;
  std::vector<std::function<void()>> waiting_;
  bool posted_ = false;
  std::vector<std::function<void()>> running_;  // On the io_context's thread.
};

}  // namespace server::net
