#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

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

// What the calling thread has run for, which a busy machine's pauses leave out.
inline double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// What this process's thread of that name has run for, in milliseconds; 0 if there is none.
inline double ThreadMilliseconds(const std::string& name) {
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::string named;
    std::getline(std::ifstream(task.path() / "comm"), named);
    if (named != name) continue;
    double nanoseconds = 0;
    std::ifstream(task.path() / "schedstat") >> nanoseconds;
    return nanoseconds / 1e6;
  }
  return 0;
}

// How many times longer than its processor time this process's work took on the wall's clock
// between its making and `Factor`: its threads' time running and time waiting to run, as the
// system counts them. 1 on a machine to itself, and as many times more as the threads that share
// each core when others' work crowds it.
class Contention {
 public:
  Contention() : start_(Now()) {}

  double Factor() const {
    const Times now = Now();
    const double running = now.running - start_.running;
    if (running <= 0) return 1;
    return 1 + std::max(0.0, now.waiting - start_.waiting) / running;
  }

 private:
  struct Times {
    double running = 0;
    double waiting = 0;
  };
  static Times Now() {
    Times times;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
      std::ifstream stat(task.path() / "schedstat");
      double running = 0, waiting = 0;
      if (stat >> running >> waiting) {
        times.running += running;
        times.waiting += waiting;
      }
    }
    return times;
  }

  Times start_;
};

// The same bar, raised as far as a crowded machine stretched every piece of work meanwhile.
inline double WaitBar(double ordinaryMs, double contention) {
  return std::max(WaitBar(ordinaryMs), 50.0 * kSanitisedSlowdown * contention);
}

}  // namespace server
