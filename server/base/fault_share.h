#pragma once

#include <atomic>
#include <cstdint>
#include <random>

namespace server {

// The share of events that a fault strikes, picked by a generator of its own so that a run with
// the same seed strikes the same events.
class FaultShare {
 public:
  // 0 ends the faults.
  void Set(int percent, std::uint64_t seed) {
    percent_ = percent;
    random_.seed(seed);
  }

  bool Strikes() {
    const int percent = percent_;
    return percent > 0 && std::uniform_int_distribution(0, 99)(random_) < percent;
  }

  // Whether faults strike at all, on any thread; `Strikes` and `Between` keep to the thread that
  // sets them.
  bool Any() const { return percent_ > 0; }

  // Uniform, from the same generator.
  double Between(double lowest, double highest) {
    return std::uniform_real_distribution(lowest, highest)(random_);
  }

 private:
  std::atomic<int> percent_ = 0;
  std::mt19937_64 random_;
};

}  // namespace server
