/*
 * Slows the guessing of room PINs by counting wrong ones per player and per room, and by rationing
 * the tries of new accounts. Check belongs before a PIN is compared, and Failed after each wrong
 * one, as it sets the locks that Check reads.
 */
#include "server/rooms/pin_guesses.h"

#include <algorithm>

#include "server/base/refusal.h"

namespace server {
namespace {

constexpr int kTooManyRequests = 429;
// A room's wrong PINs, from everybody together, before they lock it.
constexpr int kRoomAllowance = 10;
constexpr std::int64_t kFirstRoomLockMs = kSecondMs, kLongestRoomLockMs = 15 * kMinuteMs;
// A room's record is forgotten after a quiet hour; it holds this many guessers.
constexpr std::int64_t kRoomForgottenMs = kHourMs;
constexpr size_t kGuessersKept = 256;
// Above this many records Failed sweeps out the quiet ones; below it, the walk over the whole map
// is spared.
constexpr size_t kRoomsBeforePruning = 1024;

// Rounds up, so that a wait of 1 ms reads as 1 second and not as 0.
[[noreturn]] void Refuse(std::int64_t waitMs) {
  throw Refusal(kTooManyRequests, "too many wrong PINs; try again in " +
                                      std::to_string((waitMs + kSecondMs - 1) / kSecondMs) +
                                      " seconds");
}

}  // namespace

void PinGuesses::Check(const std::string& uid, const std::string& roomId, bool newcomer,
                       const std::string& address, std::int64_t now) {
  if (const std::int64_t wait = perPlayer_.LockedFor(uid, now); wait > 0) Refuse(wait);
  const auto room = rooms_.find(roomId);
  // Once the set of guessers is full, somebody outside it may still have been wrong, so a locked
  // room then refuses everybody.
  if (room != rooms_.end() && room->second.lockedUntil > now &&
      (newcomer || room->second.guessers.contains(uid) ||
       room->second.guessers.size() >= kGuessersKept)) {
    Refuse(room->second.lockedUntil - now);
  }
  // Asked last, so that a newcomer refused above does not draw on the shared allowance.
  if (newcomer && !newcomers_.Take(address, now)) Refuse(kSecondMs);
}

void PinGuesses::Failed(const std::string& uid, const std::string& roomId, std::int64_t now) {
  perPlayer_.Failed(uid, now);
  if (rooms_.size() > kRoomsBeforePruning) {
    std::erase_if(rooms_,
                  [&](const auto& entry) { return now - entry.second.lastAt > kRoomForgottenMs; });
  }
  Room& room = rooms_[roomId];
  if (now - room.lastAt > kRoomForgottenMs) room = {};
  room.lastAt = now;
  if (room.guessers.size() < kGuessersKept) room.guessers.insert(uid);
  const int past = ++room.wrong - kRoomAllowance;
  if (past > 0) {
    // The eleventh wrong PIN locks the room for 1 second, the twelfth for 2, the fifteenth for 16;
    // from the twenty-first on, the 15 minutes cap it. The shift stops at 30 to stay within 64
    // bits.
    room.lockedUntil =
        now + std::min(kFirstRoomLockMs << std::min(past - 1, 30), kLongestRoomLockMs);
  }
}

}  // namespace server
