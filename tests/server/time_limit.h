#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace server {

// How much longer the same work may take in a build with the sanitisers, which is also
// unoptimised. A limit that tells linear work from quadratic in a normal build would otherwise
// fail there for no fault, while quadratic work still takes minutes past the longer limit.
inline constexpr int kSanitisedSlowdown =
#if defined(__has_feature) && (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
    10;
#else
    1;
#endif

inline std::chrono::seconds TimeLimit(int seconds) {
  return std::chrono::seconds(seconds * kSanitisedSlowdown);
}

// The bar for another player's wait while a flood runs: 50 ms, raised only where the same player's
// waits of the same run, under ordinary work, show a machine too busy to keep it.
inline double WaitBar(double ordinaryMs) {
  return std::max(50.0 * kSanitisedSlowdown, 2 * ordinaryMs + 25);
}
inline std::chrono::milliseconds WaitBar(std::chrono::milliseconds ordinary) {
  return std::chrono::milliseconds(static_cast<std::int64_t>(WaitBar(double(ordinary.count()))));
}

// How late a thread wakes from a short sleep while one lives, at the 99th percentile: what a
// machine busy with other work adds to every wait, whatever the server does. Nearly nothing on a
// machine to itself.
class Lateness {
 public:
  Lateness()
      : thread_([this] {
          using Clock = std::chrono::steady_clock;
          constexpr auto kNap = std::chrono::milliseconds(2);
          while (!stop_) {
            const auto start = Clock::now();
            std::this_thread::sleep_for(kNap);
            late_.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start - kNap).count());
          }
        }) {}
  ~Lateness() { Stop(); }

  double P99Ms() {
    Stop();
    if (late_.empty()) return 0;
    std::ranges::sort(late_);
    return late_[late_.size() * 99 / 100];
  }

 private:
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  std::atomic<bool> stop_ = false;
  std::vector<double> late_;
  std::thread thread_;
};

// The same bar, raised where the machine woke threads late meanwhile: a round trip wakes three in
// turn, the server's wire, the room's and the asker's.
inline double WaitBar(double ordinaryMs, double latenessMs) {
  return std::max(WaitBar(ordinaryMs), 50.0 * kSanitisedSlowdown + 3 * latenessMs);
}

}  // namespace server
