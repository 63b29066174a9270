#include "store/bundles/bundle_countdown.h"

namespace BundleCountdown {
namespace {

constexpr qint64 kMinuteMs = 60'000;
constexpr qint64 kHourMs = 60 * kMinuteMs;
constexpr qint64 kDayMs = 24 * kHourMs;

}  // namespace

Pass PassFor(qint64 leftMs) {
  if (leftMs <= 0) return {};
  if (leftMs < kHourMs) return {"{2:D2}m {3:D2}s", 1};
  if (leftMs < 2 * kHourMs) return {"{1:D2}h {2:D2}m {3:D2}s", 60};
  // Written once: the card writes it again when it is shown or filled again.
  return {leftMs > kDayMs ? "{0:D1}d {1:D2}h {2:D2}m" : "{1:D2}h {2:D2}m", 0};
}

}  // namespace BundleCountdown
