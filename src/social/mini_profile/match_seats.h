#pragma once

#include <QString>
#include <optional>

class MiniProfile;

// What the mini profile asks of the match's screen, which installs `Current` as it starts. While
// it returns null there is no match, and nobody has a seat.
class MatchSeats {
 public:
  static inline MatchSeats* (*Current)() = [] { return static_cast<MatchSeats*>(nullptr); };

  // The mini profile that the match's screen holds.
  virtual MiniProfile& SeatsMiniProfile() = 0;
  // Whether one of the seats, a bot's or a person's, is this user's.
  virtual bool HasSeat(const QString& userId) const = 0;
  // Whether the seat of the person with this id is muted; empty when no person's seat is theirs.
  virtual std::optional<bool> PersonMuted(const QString& userId) const = 0;
  virtual void MutePerson(const QString& userId, bool muted) = 0;
  // What the local player has done to a seat's player: their friendship's status, a like.
  virtual void SetSeatStatus(int seat, int status) = 0;
  virtual void MarkSeatLiked(int seat) = 0;

 protected:
  ~MatchSeats() = default;
};
