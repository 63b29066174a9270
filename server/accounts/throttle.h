#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "server/base/crowd_bucket.h"
#include "server/base/json.h"

namespace server {

// How often something may happen per key, such as an address: a bucket of `capacity` that gains
// one more every `refillMs`.
class Bucket {
 public:
  Bucket(int capacity, std::int64_t refillMs) : capacity_(capacity), refillMs_(refillMs) {}

  // False, with nothing taken, when the key has none left.
  bool Take(const std::string& key, std::int64_t now);

 private:
  struct Level {
    double tokens;
    std::int64_t at;
  };

  int capacity_;
  std::int64_t refillMs_;
  std::map<std::string, Level> levels_;
};

// Failures per key, such as wrong passwords for an account: past `allowance` of them each one
// locks the key for twice as long as the one before, from `firstLockMs` up to `longestLockMs`.
// Failures are forgotten after a quiet hour, or at a success.
class Lockout {
 public:
  Lockout(int allowance, std::int64_t firstLockMs, std::int64_t longestLockMs)
      : allowance_(allowance), firstLockMs_(firstLockMs), longestLockMs_(longestLockMs) {}

  // Milliseconds until the key may try again; 0 when it may now.
  std::int64_t LockedFor(const std::string& key, std::int64_t now) const;
  void Failed(const std::string& key, std::int64_t now);
  void Succeeded(const std::string& key) { failures_.erase(key); }
  // Whether the key has failed since it was last forgotten.
  bool HasFailed(const std::string& key) const { return failures_.contains(key); }

 private:
  struct Record {
    int count = 0;
    std::int64_t lastAt = 0, lockedUntil = 0;
  };

  int allowance_;
  std::int64_t firstLockMs_, longestLockMs_;
  std::map<std::string, Record> failures_;
};

// The limits that hold for all callers together, which no number of addresses or accounts gets
// around. Each is shared by the accounts of the last day, which anyone can make in numbers, by
// their address blocks; older accounts are held by their own limits alone.
struct Throttles {
  // Claims of promotional codes: ten at once from a block, sixty from everyone, then one every
  // two seconds, of which a network that floods leaves a quarter to the rest.
  CrowdBucket newcomersCodes{{.perBlock = 10,
                              .blockRefillMs = 30 * kSecondMs,
                              .pool = 60,
                              .poolRefillMs = 2 * kSecondMs,
                              .kept = 15,
                              .floodingAsks = 10,
                              .floodWindowMs = 10 * kMinuteMs}};
  // Per player: invitations left in friends' inboxes, a few friends at once and then one every
  // two seconds, however often the sender rewrites them.
  Bucket invitationsSent{10, 2 * kSecondMs};
  // Per player: chat messages, a burst of four and then one every three seconds.
  Bucket chatPosts{4, 3 * kSecondMs};
  // Per player: guild calls that change something, and those that read pages.
  Bucket guildActions{10, kSecondMs};
  Bucket guildReads{20, kSecondMs / 2};
};

}  // namespace server
