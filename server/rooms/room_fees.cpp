#include "server/rooms/room.h"

namespace server {

void Room::Book(std::function<void()> booking) {
  if (handOver_) return handOver_(std::move(booking));
  booking();
}

bool Room::Holds(const User& user, const std::string& itemId) const {
  if (vetted_) return vetted_->held.contains(itemId);
  return !book_ || book_->Owns(user.uid, itemId);
}

void Room::ChargeSeats() {
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    if (const User* user = UserBySession(seats_[seat].ownerId)) ChargeSeat(*user);
  }
}

// One who dropped before the match began pays on coming back to the seat; one who never comes
// back has gone to another match, or to none.
void Room::ChargeSeat(const User& user) {
  const int seat = SeatOf(user);
  if (!IsPaid() || phase_ != Phase::PlayingGame || seat == kNoSeat || !paidUids_[seat].empty()) {
    return;
  }
  paidUids_[seat] = user.uid;
  Book([book = book_, id = id_, tierId = Text(settings_.options, "TierId"), uid = user.uid] {
    book->Begin(id, tierId, uid);
  });
}

// One who left for good has given up the seat, and one who came back later sits elsewhere.
void Room::BookResult(int winningParity) {
  if (book_ && IsFriendly()) {
    // Whoever played the match to its end, or was on the way back to their seat.
    for (const Seat& seat : seats_) {
      const User* user = UserBySession(seat.ownerId.empty() ? seat.previousOwnerId : seat.ownerId);
      if (user) Book([book = book_, uid = user->uid] { book->EndFriendly(uid); });
    }
    return;
  }
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    if (paidUids_[seat].empty()) continue;
    const User* user = UserByUid(paidUids_[seat]);
    if (!user || (seats_[seat].ownerId != user->sessionId &&
                  seats_[seat].previousOwnerId != user->sessionId)) {
      continue;
    }
    Book([book = book_, id = id_, uid = user->uid, won = seat % 2 == winningParity] {
      book->End(id, uid, won);
    });
  }
}

}  // namespace server
