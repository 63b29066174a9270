/*
 * Keeps who is in one room, on which socket and in which seat, and who is its master. Sockets come
 * in through Connect, speak through Receive and end in Disconnected, while Tick brings the time;
 * after a change these go on to Progress. A user can outlive its socket: seats name their owners
 * by session id, and a dropped user may return to its seat, if still free, until Tick removes it.
 * Waits are measured by now_, which Tick sets.
 */
#include "server/rooms/room.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "server/base/secrets.h"

namespace server {
namespace {

constexpr size_t kSessionIdBytes = 5;

// The pointer stays good while others join or leave, as list nodes do not move, and dies with its
// own user. Null when nobody passes the test.
template <class Test>
Room::User* FindUser(std::list<Room::User>& users, Test test) {
  const auto found = std::ranges::find_if(users, test);
  return found == users.end() ? nullptr : &*found;
}

Json SeatChange(const Room::User& user, int seat, int previousSeat) {
  return {{"userId", user.sessionId}, {"playerIndex", seat}, {"previousPlayerIndex", previousSeat}};
}

}  // namespace

std::string PongFrame(double serverTime) {
  // [Message, kPongType, {"serverTime": serverTime}], its time as short as it stays exact.
  static_assert(int(wire::FrameKind::Message) < 0x80 && wire::kPongType < 0x80);
  // MessagePack puts a number's highest byte first, so append writes the bytes in reverse, which
  // is right on a little-endian machine.
  static_assert(std::endian::native == std::endian::little);
  // 0x93 opens an array of three, 0x81 a map of one pair, and 0xaa a string of ten bytes. The kind
  // and the type, being below 0x80, are each their own single byte.
  std::string frame = {'\x93', char(wire::FrameKind::Message), char(wire::kPongType), '\x81',
                       '\xaa'};
  frame += "serverTime";
  const auto append = [&frame](auto number, char prefix) {
    const auto bits = std::bit_cast<std::array<char, sizeof number>>(number);
    frame += prefix;
    frame.append(bits.rbegin(), bits.rend());
  };
  const auto narrow = static_cast<float>(serverTime);
  // Four bytes do if the value survives the round trip, as 1.5 does. Near 1.7e12, a present Unix
  // time in milliseconds, floats lie 131072 apart, so such a time nearly always takes eight.
  if (std::abs(serverTime) <= std::numeric_limits<float>::max() && double{narrow} == serverTime) {
    append(narrow, '\xca');
  } else {
    append(serverTime, '\xcb');
  }
  return frame;
}

Room::Room(std::string id, RoomSettings settings, const BotWardrobe& wardrobe, std::uint64_t seed,
           double now, MatchBook* book)
    : id_(std::move(id)),
      settings_(std::move(settings)),
      match_(settings_.complex, settings_.lobbyType == LobbyType::QuickMode, seed),
      book_(book),
      paid_(book && settings_.lobbyType != LobbyType::Friendly &&
            book->IsPaid(Text(settings_.options, "TierId"))),
      now_(now),
      createdAt_(now),
      waitingSince_(now) {
  partnerUid_ = Text(settings_.options, "PartnerId");
  // The match shuffles from the seed itself; its complement gives the bots another sequence, just
  // as repeatable.
  std::mt19937_64 random(~seed);
  bots_ = wardrobe.Dress(random);
  random_.seed(random());
}

Room::User* Room::UserByUid(const std::string& uid) {
  return FindUser(users_, [&](const User& user) { return user.uid == uid; });
}

Room::User* Room::UserByToken(const std::string& token) {
  // Without this an empty token could match any user whose formerToken Receive has cleared.
  if (token.empty()) return nullptr;
  return FindUser(users_, [&](const User& user) {
    // The former token holds until Receive hears from the new socket, so a client that never got
    // its Welcome can still return with the token it has.
    return SameSecret(user.reconnectionToken, token) || SameSecret(user.formerToken, token);
  });
}

// A socket that was replaced matches nobody, so its late messages are ignored, and its end does
// not drop the user who has moved to a new one.
Room::User* Room::UserOn(const Peer& peer) {
  return FindUser(users_, [&](const User& user) { return user.outlet.Is(peer); });
}

Room::User* Room::UserBySession(const std::string& sessionId) {
  return FindUser(users_, [&](const User& user) { return user.sessionId == sessionId; });
}

Outlet* Room::OutletOf(const Peer& peer) {
  User* user = UserOn(peer);
  return user ? &user->outlet : nullptr;
}

int Room::SeatOf(const User& user) const {
  const auto found = std::ranges::find(seats_, user.sessionId, &Seat::ownerId);
  return found == seats_.end() ? kNoSeat : static_cast<int>(found - seats_.begin());
}

bool Room::HasSeatFor(const std::string& uid) const {
  // The made-up user has no session id, so it can claim no earlier seat.
  return SeatToOffer({.uid = uid}) != kNoSeat && std::ranges::count(users_, uid, &User::uid) == 0;
}

int Room::TakenSeats() const {
  int taken = 0;
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    // Bit n stands for seat n: seats 0 and 2 taken give 1 + 4 = 5.
    if (!seats_[seat].ownerId.empty()) taken |= 1 << seat;
  }
  return taken;
}

std::vector<std::string> Room::MemberUids() const {
  std::vector<std::string> uids;
  for (const User& user : users_) uids.push_back(user.uid);
  return uids;
}

bool Room::IsHeld(int seat) const {
  // The hold lapses by time or once the seat is taken, so nothing has to clear heldSeat_.
  return seat == heldSeat_ && now_ < heldUntil_ && seats_[seat].ownerId.empty();
}

bool Room::IsHeldFor(int seat, const std::string& uid) const {
  return IsHeld(seat) && uid == partnerUid_;
}

// The seat that the user had, if it is still free; while the room waits any free seat, the
// partner's own first.
int Room::SeatToOffer(const User& user) const {
  // An empty session id would match the empty previousOwnerId of a seat that nobody has left,
  // hence the last condition.
  for (int seat = 0; seat < rules::kSeats && !user.sessionId.empty(); ++seat) {
    if (seats_[seat].ownerId.empty() && seats_[seat].previousOwnerId == user.sessionId) return seat;
  }
  if (phase_ != Phase::GettingPlayers) return kNoSeat;
  if (IsHeldFor(heldSeat_, user.uid)) return heldSeat_;
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    if (seats_[seat].ownerId.empty() && !IsHeld(seat)) return seat;
  }
  return kNoSeat;
}

void Room::Connect(const std::string& uid, Peer& peer, const std::string& token, Looks looks) {
  Changed();
  const bool creator = formerUids_.empty();
  formerUids_.insert(uid);
  User* user = UserByUid(uid);
  if (!user) {
    user = &users_.emplace_back(
        User{.sessionId = RandomHex(kSessionIdBytes), .uid = uid, .joinedAt = now_ - createdAt_});
  }
  user->name = std::move(looks.name);
  user->avatarUrl = std::move(looks.avatarUrl);
  // Must come before Open, which overwrites the old peer: the old socket gets its close code, and
  // any stall ends with it.
  user->outlet.Close(wire::kCloseReplaced);
  user->outlet.Open(peer);
  user->formerToken = token;
  user->reconnectionToken = RandomHex();
  // Whoever comes into a running match rebuilds its table from the state anyway.
  user->isReady |= phase_ == Phase::PlayingGame;
  // Comes before ChooseMaster, which ranks by seat. A user whose socket was merely replaced still
  // sits, and skips this.
  if (const int seat = SeatToOffer(*user); SeatOf(*user) == kNoSeat && seat != kNoSeat) {
    seats_[seat].ownerId = user->sessionId;
    ChargeSeat(*user);
    if (creator && !partnerUid_.empty() && partnerUid_ != uid) {
      // The partner's seat is two further on, wrapping round: with four seats, a creator on seat 3
      // holds seat 1.
      heldSeat_ = (seat + 2) % rules::kSeats;
      heldUntil_ = now_ + kHoldPartnerSeat;
    }
  }
  const std::string oldMaster = masterId_;
  ChooseMaster();
  if (IsRunning() && Decider() == user) waitingSince_ = now_;

  // The newcomer is left out, as its Welcome carries the whole state. The announcements follow the
  // Welcome, which tells the client its session id.
  Publish(/*except=*/user);
  user->outlet.SendPacked(PackFrame(
      wire::FrameKind::Welcome,
      Json::array({id_, user->sessionId, user->reconnectionToken, PublishedState(user->view)})));
  SendMessage(*user, "onJoin", {{"sessionId", user->sessionId}, {"userId", uid}});
  if (SeatOf(*user) != kNoSeat) AnnounceSeated(*user, kNoSeat);
  if (!oldMaster.empty() && masterId_ != oldMaster) AnnounceMaster();
  Progress();
}

void Room::AnnounceSeated(const User& user, int previousSeat) {
  Announce("onPlayerSeated", SeatChange(user, SeatOf(user), previousSeat));
}

void Room::AnnounceMaster() { Announce("onMasterChanged", {{"userId", masterId_}}); }

void Room::Receive(const Peer& peer, const wire::Frame& frame, std::int64_t unixMs,
                   const Vetted* vetted) {
  User* user = UserOn(peer);
  if (!user) return;
  if (!user->formerToken.empty()) ++version_;
  vetted_ = vetted;
  // Clears the borrowed pointer on every way out, early returns included, so that it does not
  // outlast the call.
  const struct Forget {
    ~Forget() { vetted = nullptr; }
    const Vetted*& vetted;
  } forget{vetted_};
  user->formerToken.clear();
  if (frame.kind == wire::FrameKind::Leave) {
    // Depart destroys a user who leaves for good, so the socket has to be closed first.
    user->outlet.Close(wire::kCloseNormal);
    Depart(*user, /*forGood=*/true);
  } else if (frame.kind != wire::FrameKind::Message) {
    return;
  } else if (frame.parts[0] == "ping") {
    // Nothing has changed since the room last took its steps, on the tick that came with it.
    return user->outlet.SendPacked(PongFrame(static_cast<double>(unixMs)));
  } else if (frame.parts[0] == "customMethod") {
    CallMethod(*user, Text(frame.parts[1], "method"), Child(frame.parts[1], "param"));
  }
  Progress();
}

void Room::Disconnected(const Peer& peer) {
  User* user = UserOn(peer);
  if (!user) return;
  user->outlet.Forget();
  // A client that loses a room that matches players goes back to its menu; a friendly room keeps
  // its place among friends, who may come back.
  Depart(*user, /*forGood=*/phase_ == Phase::GettingPlayers && !IsFriendly());
  Progress();
}

void Room::Depart(User& user, bool forGood) {
  Changed();
  const User* decider = IsRunning() ? Decider() : nullptr;
  if (decider == &user) waitingSince_ = now_;
  const int seat = SeatOf(user);
  // previousOwnerId lets SeatToOffer give the seat back to the same session, even in a running
  // match.
  if (seat != kNoSeat) seats_[seat] = {.previousOwnerId = user.sessionId};
  // Built before the removal below, after which the reference to the user may be dead.
  const Json notice = SeatChange(user, seat, kNoSeat);
  user.droppedAt = now_;
  if (forGood) users_.remove_if([&](const User& other) { return &other == &user; });

  const std::string oldMaster = masterId_;
  ChooseMaster();
  Announce("onUserLeft", notice);
  if (!masterId_.empty() && masterId_ != oldMaster) AnnounceMaster();
}

// The master stays while it is connected and seated; a spectator serves only if nobody is.
void Room::ChooseMaster() {
  // Tuples compare from the left: a connected user beats a dropped one, then a seated one beats a
  // spectator, and being master already decides between equals. Among the rest the first in the
  // list wins.
  const auto rank = [this](const User& user) {
    return std::tuple(user.outlet.IsOpen(), SeatOf(user) != kNoSeat, user.sessionId == masterId_);
  };
  const auto best = std::ranges::max_element(users_, {}, rank);
  masterId_ = best != users_.end() && best->outlet.IsOpen() ? best->sessionId : "";
}

void Room::Tick(double now) {
  // Set even when nothing is due, as joins and seat holds between ticks read it.
  now_ = now;
  if (now < due_) return;
  for (User& user : users_) user.outlet.Tick(now);
  // With the session goes its claim to the old seat: the same uid would come back under a new
  // session id.
  const size_t gone = users_.remove_if([now](const User& user) {
    return !user.outlet.IsOpen() && now - user.droppedAt > kKeepDroppedSession;
  });
  if (gone > 0) Changed();
  Progress();
}

void Room::Stall(Outlet& outlet, double until) {
  outlet.StallUntil(until);
  // Brought forward, or Tick could return early past the end of the stall and leave the held
  // frames waiting.
  due_ = std::min(due_, until);
}

void Room::CloseAll(int code) {
  // Nobody is told of the departures, unlike in Depart, as every socket is closing.
  for (User& user : users_) user.outlet.Close(code);
  users_.clear();
  ++version_;
}

}  // namespace server
