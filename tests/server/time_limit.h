#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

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

}  // namespace server
