#include "server/rooms/lobby.h"

#include <algorithm>
#include <set>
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

// The calls that carry a chat line, a quick phrase or cosmetics, of which the book must say
// something before the room takes them (see `Lobby::Vet`).
bool AsksTheBook(const wire::Frame& frame) {
  if (frame.kind != wire::FrameKind::Message || frame.parts[0] != "customMethod") return false;
  const wire::Json& call = frame.parts[1];
  const auto method = call.is_object() ? call.find("method") : call.end();
  if (!call.is_object() || method == call.end() || !method->is_string()) return false;
  static const std::set<std::string, std::less<>> kVetted = {
      "sendInGameMessage", "sendInstantMessage", "setUserItemSelection", "setThemeId"};
  return kVetted.contains(method->get_ref<const std::string&>());
}

// For a room that went while the socket was being opened.
std::unique_ptr<Session> TurnAway(Peer& peer) {
  peer.Close(wire::kCloseNormal);
  return std::make_unique<Session>();
}

const wire::Frame& PingFrame() {
  static const wire::Frame ping{wire::FrameKind::Message,
                                wire::Json::array({"ping", wire::Json::object()})};
  return ping;
}

// On the room's thread: the message, if it could be read, with what the lobby said of it, and
// then its receipt.
void Play(Room& room, Line& line, double now, std::int64_t unixMs, double stallUntil,
          const wire::Frame* frame, const Room::Vetted& vetted) {
  room.Tick(now);
  if (Outlet* outlet = room.OutletOf(line); outlet && stallUntil > 0) {
    room.Stall(*outlet, stallUntil);
  }
  if (frame) room.Receive(line, *frame, unixMs, &vetted);
  // Behind whatever the message brought about, held back or not.
  if (Outlet* outlet = room.OutletOf(line)) {
    outlet->SendPacked(Receipt());
  } else {
    line.SendBinary(Receipt());
  }
}

}  // namespace

// A room's messages go from the socket's wire to the room's thread, the pings of a quiet room and
// the moves of a crowd of rooms alike: they need nothing of the lobby's but the clocks, which any
// thread may read. Those that the book must vet, and all of them while the faults' delays are on,
// whose generator picks them, take the server's thread.
class Lobby::WireMessages : public WireAnswers {
 public:
  WireMessages(Lobby& lobby, std::shared_ptr<RoomHost> room, std::shared_ptr<Line> line)
      : lobby_(lobby), room_(std::move(room)), line_(std::move(line)) {}

  bool Answer(const std::string& bytes) override {
    if (lobby_.delays.Any()) return false;
    const bool ping = IsPing(bytes);
    std::optional<wire::Frame> frame;
    if (!ping) {
      if (bytes.size() > kLargestRequest) return false;
      frame = wire::Unpack(bytes);
      if (!frame || AsksTheBook(*frame)) return false;
    }
    room_->Post([line = line_, now = lobby_.Now(), unixMs = lobby_.services_.Now(), ping,
                 frame = std::move(frame)](Room& room) {
      Play(room, *line, now, unixMs, /*stallUntil=*/0, ping ? &PingFrame() : &*frame,
           Room::Vetted());
    });
    return true;
  }

 private:
  Lobby& lobby_;
  const std::shared_ptr<RoomHost> room_;
  const std::shared_ptr<Line> line_;
};

// The clocks, the faults' generator and the book are read here, on the server's thread, and
// what they said goes along with the message to the room's.
class Lobby::Socket : public Session {
 public:
  Socket(Lobby& lobby, std::shared_ptr<RoomHost> room, std::shared_ptr<Line> line, std::string uid)
      : lobby_(lobby), room_(std::move(room)), line_(std::move(line)), uid_(std::move(uid)) {}
  ~Socket() override {
    line_->Shut();
    room_->Post([line = line_, now = lobby_.Now()](Room& room) {
      room.LearnTime(now);
      room.Disconnected(*line);
    });
  }

  std::shared_ptr<WireAnswers> AnswersOnWire() override {
    return std::make_shared<WireMessages>(lobby_, room_, line_);
  }

  void OnMessage(const std::string& bytes) override {
    const double now = lobby_.Now();
    const std::int64_t unixMs = lobby_.services_.Now();
    const double stallUntil =
        lobby_.delays.Strikes() ? now + lobby_.delays.Between(kShortestDelay, kLongestDelay) : 0;
    const bool ping = IsPing(bytes);
    std::optional<wire::Frame> frame;
    if (!ping && bytes.size() <= kLargestRequest) frame = wire::Unpack(bytes);
    Room::Vetted vetted = frame ? lobby_.Vet(uid_, *frame) : Room::Vetted();
    room_->Post([line = line_, now, unixMs, stallUntil, ping, frame = std::move(frame),
                 vetted = std::move(vetted)](Room& room) {
      const wire::Frame* received = frame ? &*frame : nullptr;
      Play(room, *line, now, unixMs, stallUntil, ping ? &PingFrame() : received, vetted);
    });
  }

 private:
  Lobby& lobby_;
  std::shared_ptr<RoomHost> room_;
  std::shared_ptr<Line> line_;
  const std::string uid_;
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
    : services_(services),
      book_(services),
      startedAt_(services.Now()),
      threads_(std::make_shared<RoomThreads>(services.options.roomThreads)) {}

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
SessionMaker Lobby::Admit(const std::string& token, std::string& together) {
  Tick();
  if (const auto entry = tickets_.extract(token)) {
    const Ticket& ticket = entry.mapped();
    if (ticket.method == kLobbyName) {
      return [this, uid = ticket.uid](Peer& peer) {
        peer.uid = uid;
        return ListTo(peer);
      };
    }
    const std::shared_ptr<RoomHost> chosen = Choose(ticket);
    together = chosen ? chosen->Id() : Text(Child(ticket.request, "options"), "roomId");
    return [this, ticket](Peer& peer) -> std::unique_ptr<Session> {
      try {
        const std::shared_ptr<RoomHost> room = Choose(ticket);
        return Enter(room ? room : OpenRoom(Child(ticket.request, "options")), ticket.uid, peer);
      } catch (const Refusal&) {
        return TurnAway(peer);
      }
    };
  }
  for (const auto& room : rooms_) {
    if (room->Seen()->UidByToken(token).empty()) continue;
    together = room->Id();
    return [this, room, token](Peer& peer) {
      const std::string uid = room->Seen()->UidByToken(token);
      return uid.empty() ? TurnAway(peer) : Enter(room, uid, peer, token);
    };
  }
  throw Refusal(kUnauthorised, "the ticket or reconnection token has expired");
}

void Lobby::CheckSeat(const Ticket& ticket, const RoomHost* room) const {
  if (room && !room->HasSeatFor(ticket.uid, Now())) return;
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

std::unique_ptr<Session> Lobby::Enter(std::shared_ptr<RoomHost> room, std::string uid, Peer& peer,
                                      const std::string& token) {
  peer.uid = uid;
  auto line = std::make_shared<Line>(peer);
  room->Enter(uid, [line, uid, token, looks = LooksOf(uid), now = Now()](Room& room) mutable {
    // Without taking the steps that are due: the match waits for those on their way in.
    room.LearnTime(now);
    // A reconnection token is good once, and another socket may have come with it first.
    const Room::User* user = room.UserByToken(token);
    if (!token.empty() && (!user || user->uid != uid)) return line->Close(wire::kCloseNormal);
    room.Connect(uid, *line, token, std::move(looks));
  });
  if (!timer_) Tick();
  return std::make_unique<Socket>(*this, std::move(room), std::move(line), std::move(uid));
}

Room::Looks Lobby::LooksOf(const std::string& uid) const {
  if (!Player::Exists(services_, uid)) return {};
  const Json& looks = Player(services_, uid).MiniProfile();
  return {Text(looks, "DisplayName"), Text(looks, "AvatarUrl")};
}

Room::Vetted Lobby::Vet(const std::string& uid, const wire::Frame& frame) const {
  Room::Vetted vetted;
  if (!AsksTheBook(frame)) return vetted;
  const wire::Json& call = frame.parts[1];
  if (!call.is_object()) return vetted;
  const auto method = call.find("method"), parameters = call.find("param");
  if (method == call.end() || parameters == call.end() || !parameters->is_array()) return vetted;
  const auto parameter = [&](size_t index) {
    return index < parameters->size() ? Json((*parameters)[index]) : Json();
  };
  if (*method == "sendInGameMessage") vetted.chatLine = book_.ChatLine(uid, parameter(0));
  if (*method == "sendInstantMessage") vetted.phrase = book_.IsPhrase(parameter(0), parameter(1));
  if (*method != "setUserItemSelection" && *method != "setThemeId") return vetted;
  // The room takes no longer id than this, so the book is not asked about one.
  constexpr size_t kLongestId = 64;
  for (const wire::Json& id : *parameters) {
    if (!id.is_string() || id.get_ref<const std::string&>().size() > kLongestId) continue;
    const std::string& itemId = id.get_ref<const std::string&>();
    if (book_.Owns(uid, itemId)) vetted.held.insert(itemId);
  }
  return vetted;
}

bool Lobby::MayEnter(const RoomHost& room, const std::string& uid, const Json& options) const {
  if (room.Settings().Admits(options)) return true;
  if (!Text(options, "Password").empty()) return false;
  const auto seen = room.Seen();
  if (seen->WasMember(uid)) return true;
  if (!Player::Exists(services_, uid)) return false;
  const Player joiner(services_, uid);
  return std::ranges::any_of(seen->uids,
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
Json Lobby::ListingOf(const RoomHost& room) {
  const Json& options = room.Settings().options;
  const auto seen = room.Seen();
  return {{"clients", seen->uids.size()},
          {"maxClients", Room::kMostUsers},
          {"roomId", room.Id()},
          {"metadata",
           {{"PlayerSeats", seen->takenSeats},
            {"Creator", Text(options, "Creator")},
            {"LobbyType", room.Settings().lobbyType},
            {"IsComplexMode", room.Settings().complex},
            {"IsPublic", !room.Settings().IsPrivate()},
            {"IsStarted", seen->starting || seen->started},
            {"IsVoiceActive", Flag(options, "IsVoiceActive")},
            {"OnlineVersion", Text(options, "OnlineVersion")}}}};
}

std::map<std::string, Json> Lobby::Listing() const {
  std::map<std::string, Json> listing;
  for (const auto& room : rooms_) {
    if (room->Settings().lobbyType == LobbyType::Friendly && !room->Seen()->IsEmpty())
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

std::shared_ptr<RoomHost> Lobby::RoomById(const std::string& id) const {
  const auto found = std::ranges::find_if(
      rooms_, [&id](const auto& room) { return room->Id() == id && !room->IsOver(); });
  return found == rooms_.end() ? nullptr : *found;
}

bool Lobby::MayHear(const std::string& roomId, const std::string& uid) const {
  const std::shared_ptr<RoomHost> room = RoomById(roomId);
  return room && Flag(room->Settings().options, "IsVoiceActive") && room->Seen()->Has(uid);
}

std::shared_ptr<RoomHost> Lobby::Choose(const Ticket& ticket) const {
  const Json& options = Child(ticket.request, "options");
  if (ticket.method == "joinById") {
    const std::shared_ptr<RoomHost> room = RoomById(Text(ticket.request, "roomId"));
    if (!room) throw Refusal(kNotFound, "room not found");
    const auto seen = room->Seen();
    if (seen->Has(ticket.uid)) return room;
    if (seen->starting) throw Refusal(kPreconditionFailed, "the match is starting");
    if (!MayEnter(*room, ticket.uid, options)) throw Refusal(kForbidden, kWrongPin);
    // As a room that takes nobody new: the game tells the player that they could not join.
    if (!room->HasRoomFor(ticket.uid)) throw Refusal(kPreconditionFailed, "the room is full");
    return room;
  }

  const bool mayCreate = ticket.method == "create" || ticket.method == "joinOrCreate";
  if (!mayCreate && ticket.method != "join") throw Refusal(kNotFound, "no such way to join");
  if (ticket.method != "create" && !(mayCreate && RoomSettings::From(options).botsAtOnce)) {
    for (const auto& room : rooms_) {
      if (!room->IsOver() && room->HasSeatFor(ticket.uid, Now()) && room->HasRoomFor(ticket.uid) &&
          room->Settings().Matches(options)) {
        return room;
      }
    }
  }
  if (!mayCreate) throw Refusal(kNotFound, "no rooms found with provided criteria");
  RoomSettings::From(options);
  const std::string id = Text(options, "roomId");
  if (id.size() > kLongestRoomId) throw Refusal(kBadRequest, "the room id is too long");
  if (RoomById(id)) throw Refusal(kConflict, "the room id is taken");
  return nullptr;
}

std::shared_ptr<RoomHost> Lobby::OpenRoom(const Json& options) {
  if (!wardrobe_) wardrobe_.emplace(services_.options.contentFolder);
  const std::string id = Text(options, "roomId");
  const std::uint64_t seed = std::exchange(nextSeed, {}).value_or(services_.random() >> 11);
  auto room = std::make_shared<Room>(id.empty() ? RandomHex(kRoomIdBytes) : id,
                                     RoomSettings::From(options), *wardrobe_, seed, Now(), &book_);
  // The book lives on the server's thread, as the database does.
  room->HandBookingsTo(
      [&network = services_.network](std::function<void()> booking) { network.Post(booking); });
  return rooms_.emplace_back(std::make_shared<RoomHost>(std::move(room), threads_));
}

void Lobby::Tick() {
  const double now = Now();
  std::erase_if(tickets_,
                [&](const auto& entry) { return now - entry.second.issuedAt > kTicketSeconds; });
  // A room that has emptied on its thread goes on the tick after.
  std::erase_if(rooms_, [this](const auto& room) {
    if (!room->IsOver()) return false;
    lateTranscripts_.emplace_front(room->Id(), room->Seen()->transcript);
    return true;
  });
  RoomHost::TickAll(rooms_, now);
  PublishListing();
  lateTranscripts_.resize(std::min(lateTranscripts_.size(), kTranscriptsKept));
  timer_ = rooms_.empty() ? nullptr : services_.network.After(kTickSeconds, [this] { Tick(); });
}

std::string Lobby::Transcript(const std::string& roomId) const {
  if (const auto room = RoomById(roomId)) {
    return room->Ask<std::string>([](Room& room) { return room.CurrentMatch().Transcript(); });
  }
  for (const auto& [id, transcript] : lateTranscripts_) {
    if (id == roomId) return transcript;
  }
  throw Refusal(kNotFound, "room not found");
}

}  // namespace server
