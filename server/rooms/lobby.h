#pragma once

#include <deque>
#include <map>

#include "server/base/fault_share.h"
#include "server/net/network.h"
#include "server/rooms/pin_guesses.h"
#include "server/rooms/room_host.h"

namespace server {

struct Services;

// All rooms, and the way into them. Its own room, "lobby", has no state: it lists the friendly
// rooms to whoever is in it, and tells them of every change. It lives on the server's thread, and
// each room on one of the rooms' threads: the lobby hands a room its work, and matches players by
// what the room last showed of itself.
class Lobby {
 public:
  explicit Lobby(Services& services);
  ~Lobby() { threads_->Stop(); }

  // Returns a ticket for the room's socket, or refuses. `address` is the caller's, for the bound
  // on wrong PINs that new accounts share.
  std::string Matchmake(const std::string& method, const std::string& uid, Json request,
                        const std::string& address = {});
  // Takes a ticket or a reconnection token, or refuses. Sets `together` to the room's id where the
  // room is already known, so that the sockets of one room keep to one wire.
  SessionMaker Admit(const std::string& token, std::string& together);

  // Seconds at the server's speed. They follow its date rather than its timers, so that a game
  // which runs the server on its own stepped clock takes the rooms along.
  double Now() const;
  void Tick();

  const std::vector<std::shared_ptr<RoomHost>>& Rooms() const { return rooms_; }
  // Whether the player sits in, or watches, the open room of that id, which has voice chat on:
  // as the room last showed itself, so that nothing waits for the room's thread.
  bool MayHear(const std::string& roomId, const std::string& uid) const;
  // Of a room that is open or was lately; refuses otherwise.
  std::string Transcript(const std::string& roomId) const;

  bool inMaintenance = false;
  // Makes the next room's shuffles and bots repeatable.
  std::optional<std::uint64_t> nextSeed;
  // The messages after which the room holds back what it sends that client for a moment, as a
  // slow link would.
  FaultShare delays;

 private:
  class Socket;
  class ListingSocket;
  class WireMessages;
  struct Ticket {
    std::string method, uid;
    Json request;
    double issuedAt;
  };

  // Of the rooms that are not over.
  std::shared_ptr<RoomHost> RoomById(const std::string& id) const;
  // The room that the ticket leads to, or null for a new one. Refuses when there is neither.
  std::shared_ptr<RoomHost> Choose(const Ticket& ticket) const;
  std::shared_ptr<RoomHost> OpenRoom(const Json& options);
  // Refuses a player who may not sit at the paid table that the ticket leads to.
  void CheckSeat(const Ticket& ticket, const RoomHost* room) const;
  std::unique_ptr<Session> Enter(std::shared_ptr<RoomHost> room, std::string uid, Peer& peer,
                                 const std::string& token = {});
  // Into a private room without its PIN come only a friend of somebody in it, and whoever was in
  // it before.
  bool MayEnter(const RoomHost& room, const std::string& uid, const Json& options) const;
  Room::Looks LooksOf(const std::string& uid) const;
  // What the book, which lives here, says of the message's cosmetics and chat, for the room.
  Room::Vetted Vet(const std::string& uid, const wire::Frame& frame) const;

  std::unique_ptr<Session> ListTo(Peer& peer);
  // Tells the listeners what has changed in the friendly rooms since the last time.
  void PublishListing();
  static Json ListingOf(const RoomHost& room);
  std::map<std::string, Json> Listing() const;

  Services& services_;
  MatchBook book_;
  std::int64_t startedAt_;
  std::optional<BotWardrobe> wardrobe_;
  std::vector<std::shared_ptr<RoomHost>> rooms_;
  std::map<std::string, Ticket> tickets_;
  std::map<Peer*, std::string> listeners_;  // Their uids.
  std::map<std::string, Json> listed_;      // What they were last told, by room id.
  std::deque<std::pair<std::string, std::string>> lateTranscripts_;
  PinGuesses pins_;
  Timer timer_;
  std::shared_ptr<RoomThreads> threads_;
};

}  // namespace server
