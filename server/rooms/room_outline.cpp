/*
 * Answers whether a room could take one more person, and whose a token is, from values picked out
 * of the room beforehand. `Outlined` gathers them from the room's fields; the lookups then read
 * the outline alone and change nothing in it. The caller passes in those on the way, since the
 * outline lists only the users inside.
 */
#include "server/base/secrets.h"
#include "server/rooms/room.h"

namespace server {

// As `SeatToOffer` offers a seat to a newcomer, after each of those on the way has been offered
// one in turn.
bool Room::Outline::HasSeatFor(const std::string& uid, double now,
                               std::span<const std::string> onTheWay) const {
  if (!gettingPlayers || Has(uid) || std::ranges::count(onTheWay, uid) > 0) return false;
  // Works on a copy, one bit a seat. With seats 0 and 2 taken (0b0101) and seat 1 held, a newcomer
  // who is not the partner gets seat 3, leaving 0b1101; after that only the partner still finds a
  // seat.
  int taken = takenSeats;
  const auto isFree = [&taken](int seat) { return (taken & (1 << seat)) == 0; };
  const bool held = heldSeat != kNoSeat && now < heldUntil && isFree(heldSeat);
  const auto seatFor = [&](const std::string& newcomer) {
    if (held && newcomer == partnerUid && isFree(heldSeat)) return heldSeat;
    for (int seat = 0; seat < rules::kSeats; ++seat) {
      if (isFree(seat) && !(held && seat == heldSeat)) return seat;
    }
    return static_cast<int>(kNoSeat);
  };
  for (const std::string& newcomer : onTheWay) {
    // One who is in the room already keeps their own seat, or watches.
    if (Has(newcomer)) continue;
    if (const int seat = seatFor(newcomer); seat != kNoSeat) taken |= 1 << seat;
  }
  return seatFor(uid) != kNoSeat;
}

bool Room::Outline::HasRoomFor(const std::string& uid,
                               std::span<const std::string> onTheWay) const {
  if (Has(uid)) return true;
  std::set<std::string> coming;
  for (const std::string& newcomer : onTheWay) {
    if (!Has(newcomer)) coming.insert(newcomer);
  }
  // Whoever is coming has been counted already. With 3 users inside and a, a, b coming, 5 places
  // are spoken for.
  return coming.contains(uid) || std::ssize(uids) + std::ssize(coming) < kMostUsers;
}

std::string Room::Outline::UidByToken(const std::string& token) const {
  if (token.empty()) return {};
  for (const auto& [known, uid] : tokens) {
    if (SameSecret(known, token)) return uid;
  }
  return {};
}

Room::Outline Room::Outlined() const {
  Outline outline{.formerUids = formerUids_,
                  .takenSeats = TakenSeats(),
                  .gettingPlayers = phase_ == Phase::GettingPlayers,
                  .starting = IsStarting(),
                  .started = IsStarted(),
                  .heldSeat = heldSeat_,
                  .heldUntil = heldUntil_,
                  .partnerUid = partnerUid_};
  for (const User& user : users_) {
    outline.uids.push_back(user.uid);
    // Either token leads to the same uid.
    for (const std::string* token : {&user.reconnectionToken, &user.formerToken}) {
      if (!token->empty()) outline.tokens.emplace_back(*token, user.uid);
    }
  }
  if (users_.empty()) outline.transcript = match_.Transcript();
  return outline;
}

}  // namespace server
