#include "server/rooms/lobby.h"

#include <algorithm>
#include <string_view>

#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/functions/friends.h"
#include "server/functions/functions.h"
#include "server/services.h"

namespace server {
namespace {

constexpr const char* kRoomName = "PelmoraRoom";
constexpr const char* kLobbyName = "lobby";
constexpr const char* kOnlineVersion = "3.28.6";
constexpr double kTickSeconds = 0.25;
constexpr double kTicketSeconds = 30;
constexpr size_t kRoomIdBytes = 4;
constexpr size_t kLongestRoomId = 64;
constexpr size_t kLargestRequest = 16 << 10;
constexpr size_t kTranscriptsKept = 16;
constexpr double kShortestDelay = 0.5, kLongestDelay = 3;  // Seconds.
// The refusal of a private room's PIN, which counts against the guesser.
constexpr const char* kWrongPin = "wrong password";

const std::string& Receipt() {
  static const std::string receipt = wire::Pack({wire::FrameKind::Receipt});
  return receipt;
}

// A ping, with no payload or an empty one, as the clients send it every second: known by its
// bytes, as unpacking it would cost more than answering it.
bool IsPing(std::string_view bytes) {
  static const std::string ping =
      wire::Pack({wire::FrameKind::Message, wire::Json::array({"ping", nullptr})}).substr(0, 7);
  return bytes.size() == ping.size() + 1 && bytes.starts_with(ping) &&
         (bytes.back() == '\xc0' || bytes.back() == '\x80');
}

// For a room that went while the socket was being opened.
std::unique_ptr<Session> TurnAway(Peer& peer) {
  peer.Close(wire::kCloseNormal);
  return std::make_unique<Session>();
}

}  // namespace

class Lobby::Socket : public Session {
 public:
  Socket(Lobby& lobby, std::shared_ptr<Room> room, Peer& peer)
      : lobby_(lobby), room_(std::move(room)), peer_(peer) {}
  ~Socket() override { room_->Disconnected(peer_); }

  void OnMessage(const std::string& bytes) override {
    room_->Tick(lobby_.Now());
    if (Outlet* outlet = room_->OutletOf(peer_); outlet && lobby_.delays.Strikes()) {
      room_->Stall(*outlet, lobby_.Now() + lobby_.delays.Between(kShortestDelay, kLongestDelay));
    }
    if (IsPing(bytes)) {
      static const wire::Frame kPing{wire::FrameKind::Message,
                                     wire::Json::array({"ping", wire::Json::object()})};
      room_->Receive(peer_, kPing, lobby_.services_.Now());
    } else if (const auto frame =
                   bytes.size() <= kLargestRequest ? wire::Unpack(bytes) : std::nullopt) {
      room_->Receive(peer_, *frame, lobby_.services_.Now());
    }
    // Behind whatever the message brought about, held back or not.
    if (Outlet* outlet = room_->OutletOf(peer_)) {
      outlet->SendPacked(Receipt());
    } else {
      peer_.SendBinary(Receipt());
    }
  }

 private:
  Lobby& lobby_;
  std::shared_ptr<Room> room_;
  Peer& peer_;
};

class Lobby::ListingSocket : public Session {
 public:
  ListingSocket(Lobby& lobby, Peer& peer) : lobby_(lobby), peer_(peer) {}
  ~ListingSocket() override { lobby_.listeners_.erase(&peer_); }

  void OnMessage(const std::string& bytes) override {
    const auto frame = bytes.size() <= kLargestRequest ? wire::Unpack(bytes) : std::nullopt;
    if (frame && frame->kind == wire::FrameKind::Leave) return peer_.Close(wire::kCloseNormal);
    peer_.SendBinary(Receipt());
  }

 private:
  Lobby& lobby_;
  Peer& peer_;
};

Lobby::Lobby(Services& services)
    : services_(services), book_(services), startedAt_(services.Now()) {}

double Lobby::Now() const {
  return static_cast<double>(services_.Now() - startedAt_) / kSecondMs * services_.options.speed;
}

std::string Lobby::Matchmake(const std::string& method, const std::string& uid, Json request,
                             const std::string& address) {
  if (inMaintenance) throw Refusal(wire::kMaintenance, "the server is in maintenance");
  if (IsBanned(services_, uid)) throw Refusal(kForbidden, "this player is banned");
  if (method == "joinOrCreate" && Text(request, "name") == kLobbyName) {
    std::erase_if(tickets_, [&](const auto& entry) { return entry.second.uid == uid; });
    return tickets_.emplace(RandomHex(), Ticket{kLobbyName, uid, {}, Now()}).first->first;
  }
  if (method != "joinById") {
    if (Text(request, "name") != kRoomName) throw Refusal(kNotFound, "no such kind of room");
    if (Text(Child(request, "options"), "OnlineVersion") != kOnlineVersion) {
      throw Refusal(wire::kVersionMismatch, "the game's version does not match the server's");
    }
  }
  const bool byPin = method == "joinById" && !Text(Child(request, "options"), "Password").empty();
  const std::string roomId = Text(request, "roomId");
  if (byPin) pins_.Check(uid, roomId, services_.accounts.IsNewcomer(uid), address, services_.Now());
  Ticket ticket{method, uid, std::move(request), Now()};
  try {
    CheckSeat(ticket, Choose(ticket).get());
  } catch (const Refusal& refusal) {
    if (byPin && refusal.what() == std::string_view(kWrongPin)) {
      pins_.Failed(uid, roomId, services_.Now());
    }
    throw;
  }
  std::erase_if(tickets_, [&](const auto& entry) { return entry.second.uid == uid; });
  return tickets_.emplace(RandomHex(), std::move(ticket)).first->first;
}

// The room is chosen anew when the socket opens, so that a ticket need not hold a seat.
SessionMaker Lobby::Admit(const std::string& token) {
  Tick();
  if (const auto entry = tickets_.extract(token)) {
    const Ticket& ticket = entry.mapped();
    if (ticket.method == kLobbyName) {
      return [this, uid = ticket.uid](Peer& peer) {
        peer.uid = uid;
        return ListTo(peer);
      };
    }
    Choose(ticket);
    return [this, ticket](Peer& peer) -> std::unique_ptr<Session> {
      try {
        const std::shared_ptr<Room> room = Choose(ticket);
        return Enter(room ? room : OpenRoom(Child(ticket.request, "options")), ticket.uid, peer);
      } catch (const Refusal&) {
        return TurnAway(peer);
      }
    };
  }
  for (const auto& room : rooms_) {
    if (!room->UserByToken(token)) continue;
    return [this, room, token](Peer& peer) {
      const Room::User* user = room->UserByToken(token);
      return user ? Enter(room, user->uid, peer, token) : TurnAway(peer);
    };
  }
  throw Refusal(kUnauthorised, "the ticket or reconnection token has expired");
}

void Lobby::CheckSeat(const Ticket& ticket, const Room* room) const {
  if (room && !room->HasSeatFor(ticket.uid)) return;
  const RoomSettings settings =
      room ? room->Settings() : RoomSettings::From(Child(ticket.request, "options"));
  const std::string tierId = Text(settings.options, "TierId");
  if (settings.lobbyType == LobbyType::Friendly || !book_.IsPaid(tierId)) return;
  try {
    book_.CheckSeat(ticket.uid, tierId, Text(Child(ticket.request, "options"), "gameVersion"));
  } catch (const Refusal& refusal) {
    // The functions' business codes would read as success to a client that joins a room.
    throw Refusal(kForbidden, refusal.what());
  }
}

std::unique_ptr<Session> Lobby::Enter(std::shared_ptr<Room> room, std::string uid, Peer& peer,
                                      const std::string& token) {
  peer.uid = uid;
  room->Connect(uid, peer, token, LooksOf(uid));
  if (!timer_) Tick();
  return std::make_unique<Socket>(*this, std::move(room), peer);
}

Room::Looks Lobby::LooksOf(const std::string& uid) const {
  if (!Player::Exists(services_, uid)) return {};
  const Json& looks = Player(services_, uid).MiniProfile();
  return {Text(looks, "DisplayName"), Text(looks, "AvatarUrl")};
}

bool Lobby::MayEnter(Room& room, const std::string& uid, const Json& options) const {
  if (room.Settings().Admits(options)) return true;
  if (!Text(options, "Password").empty()) return false;
  if (room.WasMember(uid)) return true;
  if (!Player::Exists(services_, uid)) return false;
  const Player joiner(services_, uid);
  return std::ranges::any_of(room.MemberUids(),
                             [&](const std::string& member) { return AreFriends(joiner, member); });
}

std::unique_ptr<Session> Lobby::ListTo(Peer& peer) {
  // One listing for each player: a second one ends the first.
  for (const auto& [other, uid] : listeners_) {
    if (uid == peer.uid && other != &peer) other->Close(wire::kCloseReplaced);
  }
  if (listeners_.empty()) listed_ = Listing();
  listeners_[&peer] = peer.uid;
  peer.SendBinary(wire::Pack(
      {wire::FrameKind::Welcome, Json::array({kLobbyName, RandomHex(kRoomIdBytes), "", nullptr})}));
  Json rooms = Json::array();
  for (const auto& [id, entry] : Listing()) rooms.push_back(entry);
  peer.SendBinary(wire::Pack({wire::FrameKind::Message, Json::array({"rooms", rooms})}));
  return std::make_unique<ListingSocket>(*this, peer);
}

// Never the PIN: a private room is known by its lock alone.
Json Lobby::ListingOf(const Room& room) {
  const Json& options = room.Settings().options;
  return {{"clients", room.UserCount()},
          {"maxClients", rules::kSeats},
          {"roomId", room.Id()},
          {"metadata",
           {{"PlayerSeats", room.TakenSeats()},
            {"Creator", Text(options, "Creator")},
            {"LobbyType", room.Settings().lobbyType},
            {"IsComplexMode", room.Settings().complex},
            {"IsPublic", !room.Settings().IsPrivate()},
            {"IsStarted", room.IsStarting() || room.IsStarted()},
            {"IsVoiceActive", Flag(options, "IsVoiceActive")},
            {"OnlineVersion", Text(options, "OnlineVersion")}}}};
}

std::map<std::string, Json> Lobby::Listing() const {
  std::map<std::string, Json> listing;
  for (const auto& room : rooms_) {
    if (room->Settings().lobbyType == LobbyType::Friendly && !room->IsEmpty())
      listing.emplace(room->Id(), ListingOf(*room));
  }
  return listing;
}

// On the lobby's tick, so that a busy room costs the listeners no more than a quiet one.
void Lobby::PublishListing() {
  if (listeners_.empty()) return listed_.clear();
  std::map<std::string, Json> listing = Listing();
  std::vector<std::string> notices;
  for (const auto& [id, entry] : listed_) {
    if (!listing.contains(id))
      notices.push_back(wire::Pack({wire::FrameKind::Message, Json::array({"-", id})}));
  }
  for (const auto& [id, entry] : listing) {
    const auto known = listed_.find(id);
    if (known != listed_.end() && known->second == entry) continue;
    notices.push_back(
        wire::Pack({wire::FrameKind::Message, Json::array({"+", Json::array({id, entry})})}));
  }
  listed_ = std::move(listing);
  for (const auto& [peer, uid] : listeners_) {
    for (const std::string& notice : notices) peer->SendBinary(notice);
  }
}

std::shared_ptr<Room> Lobby::RoomById(const std::string& id) const {
  const auto found = std::ranges::find(rooms_, id, &Room::Id);
  return found == rooms_.end() ? nullptr : *found;
}

std::shared_ptr<Room> Lobby::Choose(const Ticket& ticket) const {
  const Json& options = Child(ticket.request, "options");
  if (ticket.method == "joinById") {
    const std::shared_ptr<Room> room = RoomById(Text(ticket.request, "roomId"));
    if (!room) throw Refusal(kNotFound, "room not found");
    if (room->UserByUid(ticket.uid)) return room;
    if (room->IsStarting()) throw Refusal(kPreconditionFailed, "the match is starting");
    if (!MayEnter(*room, ticket.uid, options)) throw Refusal(kForbidden, kWrongPin);
    return room;
  }

  const bool mayCreate = ticket.method == "create" || ticket.method == "joinOrCreate";
  if (!mayCreate && ticket.method != "join") throw Refusal(kNotFound, "no such way to join");
  if (ticket.method != "create" && !(mayCreate && RoomSettings::From(options).botsAtOnce)) {
    for (const auto& room : rooms_) {
      if (room->HasSeatFor(ticket.uid) && room->Settings().Matches(options)) return room;
    }
  }
  if (!mayCreate) throw Refusal(kNotFound, "no rooms found with provided criteria");
  RoomSettings::From(options);
  const std::string id = Text(options, "roomId");
  if (id.size() > kLongestRoomId) throw Refusal(kBadRequest, "the room id is too long");
  if (RoomById(id)) throw Refusal(kConflict, "the room id is taken");
  return nullptr;
}

std::shared_ptr<Room> Lobby::OpenRoom(const Json& options) {
  if (!wardrobe_) wardrobe_.emplace(services_.options.contentFolder);
  const std::string id = Text(options, "roomId");
  const std::uint64_t seed = std::exchange(nextSeed, {}).value_or(services_.random() >> 11);
  return rooms_.emplace_back(std::make_shared<Room>(id.empty() ? RandomHex(kRoomIdBytes) : id,
                                                    RoomSettings::From(options), *wardrobe_, seed,
                                                    Now(), &book_));
}

void Lobby::Tick() {
  const double now = Now();
  std::erase_if(tickets_,
                [&](const auto& entry) { return now - entry.second.issuedAt > kTicketSeconds; });
  for (const auto& room : rooms_) {
    room->Tick(now);
    if (room->IsEmpty())
      lateTranscripts_.emplace_front(room->Id(), room->CurrentMatch().Transcript());
  }
  std::erase_if(rooms_, [](const auto& room) { return room->IsEmpty(); });
  PublishListing();
  lateTranscripts_.resize(std::min(lateTranscripts_.size(), kTranscriptsKept));
  timer_ = rooms_.empty() ? nullptr : services_.network.After(kTickSeconds, [this] { Tick(); });
}

std::string Lobby::Transcript(const std::string& roomId) const {
  if (const auto room = RoomById(roomId)) return room->CurrentMatch().Transcript();
  for (const auto& [id, transcript] : lateTranscripts_) {
    if (id == roomId) return transcript;
  }
  throw Refusal(kNotFound, "room not found");
}

}  // namespace server
