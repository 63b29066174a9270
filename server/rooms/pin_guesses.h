#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "server/accounts/throttle.h"
#include "server/base/crowd_bucket.h"

namespace server {

// How many PINs of friendly rooms may be tried wrong, so that a room's four digits outlive the
// room: each player has a few wrong ones, then waits twice as long each time; each room has a
// few more from everybody, after which those who got it wrong or are new wait for the room
// likewise; and the accounts of the last day, which a crowd makes in numbers, share one allowance
// by their address blocks. A player who has been here longer and has not yet been wrong about
// the room is still let try, so that a room under attack lets its friends in.
class PinGuesses {
 public:
  // Refuses, before the PIN is compared, one who is to wait.
  void Check(const std::string& uid, const std::string& roomId, bool newcomer,
             const std::string& address, std::int64_t now);
  void Failed(const std::string& uid, const std::string& roomId, std::int64_t now);

 private:
  struct Room {
    int wrong = 0;
    std::int64_t lastAt = 0, lockedUntil = 0;
    // Who got it wrong, as many as are kept; past them, everybody counts.
    std::set<std::string> guessers;
  };

  Lockout perPlayer_{5, kSecondMs, 15 * kMinuteMs};
  std::map<std::string, Room> rooms_;
  CrowdBucket newcomers_{{.perBlock = 10,
                          .blockRefillMs = 30 * kSecondMs,
                          .pool = 100,
                          .poolRefillMs = kSecondMs,
                          .kept = 25,
                          .floodingAsks = 10,
                          .floodWindowMs = 10 * kMinuteMs}};
};

}  // namespace server
