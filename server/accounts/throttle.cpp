/*
 * Counts tries per key: Bucket hands out tokens that refill with time, and Lockout locks a key for
 * longer at each failure past an allowance. Neither guards its map, so threads that share one need
 * a mutex around it.
 */
#include "server/accounts/throttle.h"

#include <algorithm>

#include "server/base/json.h"

namespace server {
namespace {

constexpr std::int64_t kForgetAfterMs = kHourMs;
// Past this many keys, those that have been quiet long enough to be forgotten are.
constexpr size_t kKeysBeforePruning = 4096;

template <class Map, class Quiet>
void Prune(Map& map, Quiet quiet) {
  if (map.size() > kKeysBeforePruning) std::erase_if(map, quiet);
}

}  // namespace

bool Bucket::Take(const std::string& key, std::int64_t now) {
  Prune(levels_, [&](const auto& entry) {
    // A bucket that is full again equals a new one, so forgetting it changes nothing.
    return entry.second.tokens + double(now - entry.second.at) / refillMs_ >= capacity_;
  });
  Level& level = levels_.try_emplace(key, Level{double(capacity_), now}).first->second;
  level.tokens = std::min<double>(capacity_, level.tokens + double(now - level.at) / refillMs_);
  // Set on a refusal too, since the fraction gained so far is already in tokens.
  level.at = now;
  if (level.tokens < 1) return false;
  level.tokens -= 1;
  return true;
}

std::int64_t Lockout::LockedFor(const std::string& key, std::int64_t now) const {
  const auto found = failures_.find(key);
  return found == failures_.end() ? 0 : std::max<std::int64_t>(0, found->second.lockedUntil - now);
}

void Lockout::Failed(const std::string& key, std::int64_t now) {
  Prune(failures_, [&](const auto& entry) { return now - entry.second.lastAt > kForgetAfterMs; });
  Record& record = failures_[key];
  if (now - record.lastAt > kForgetAfterMs) record = {};
  record.lastAt = now;
  const int past = ++record.count - allowance_;
  if (past <= 0) return;
  // With an allowance of 5 and a first lock of one second, the sixth failure locks for 1 s, the
  // seventh for 2 s and the eighth for 4 s. The cap of 30 keeps the shift in range.
  const std::int64_t lock = firstLockMs_ << std::min(past - 1, 30);
  record.lockedUntil = now + std::min(lock, longestLockMs_);
}

}  // namespace server
