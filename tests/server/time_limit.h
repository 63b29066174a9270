#pragma once

#include <chrono>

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

}  // namespace server
