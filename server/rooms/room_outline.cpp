#include "server/base/secrets.h"
#include "server/rooms/room.h"

namespace server {

// As `SeatToOffer` offers a seat to a newcomer.
bool Room::Outline::HasSeatFor(const std::string& uid, double now) const {
  if (!gettingPlayers || Has(uid)) return false;
  const auto isFree = [this](int seat) { return (takenSeats & (1 << seat)) == 0; };
  const bool held = heldSeat != kNoSeat && now < heldUntil && isFree(heldSeat);
  if (held && uid == partnerUid && isFree(heldSeat)) return true;
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    if (isFree(seat) && !(held && seat == heldSeat)) return true;
  }
  return false;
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
    for (const std::string* token : {&user.reconnectionToken, &user.formerToken}) {
      if (!token->empty()) outline.tokens.emplace_back(*token, user.uid);
    }
  }
  if (users_.empty()) outline.transcript = match_.Transcript();
  return outline;
}

}  // namespace server
