#pragma once

#include "tests/journeys/online_match.h"

// Guests on one server who open, list and join friendly rooms, as the server and their pages
// tell of them.
class FriendlyRooms : public OnlineMatch {
 protected:
  PilotProcess& Guest(const QString& name) {
    PilotProcess& player =
        players.emplace_back(name, QStringList{"--server", server.Address().c_str()});
    SignInAsGuest(player, name);
    return player;
  }

  static bool Sees(PilotProcess& player, const QString& name) {
    return std::ranges::any_of(player.Do("see"),
                               [&](const Json& item) { return item["name"] == ToJson(name); });
  }
  void PassUntilShown(PilotProcess& player, const QString& name,
                      std::source_location asked = std::source_location::current()) {
    PassUntil([&] { return Sees(player, name); }, 60, asked);
  }

  // `asker` asks `host` to be friends from the card, and `host` agrees from the other card.
  void Befriend(PilotProcess& asker, PilotProcess& host) {
    asker.Play({"profile " + QString::fromStdString(UidOf(host)), "wait FriendAction 10",
                "advance 0.5", "press FriendAction"});
    PassUntil([&] { return asker.Text("FriendAction") == "Request sent"; }, 20);
    asker.Play({"back", "advance 0.6"});
    host.Play(
        {"profile " + QString::fromStdString(UidOf(asker)), "wait FriendAction 10", "advance 0.5"});
    PassUntil([&] { return host.Text("FriendAction") == "Accept request"; }, 20);
    host.Do("press FriendAction");
    PassUntil([&] { return host.Text("FriendAction") == "Unfriend"; }, 20);
    host.Play({"back", "advance 0.6"});
  }

  static long FreeSeats(PilotProcess& player) {
    return std::ranges::count_if(player.Do("see"),
                                 [](const Json& item) { return item["name"] == "SitHereText"; });
  }

  static void OpenLobby(PilotProcess& player) {
    player.Play({"press FriendlyButton", "wait CreateRoomButton 10", "advance 1.5"});
  }

  // Opens a private room with `pin` from the lobby, and returns its id once it is entered.
  QString OpenPrivateRoom(PilotProcess& master, const QString& pin) {
    OpenLobby(master);
    master.Play({"press CreateRoomButton", "press PrivateToggle", "press PIN", "type " + pin,
                 "press NextButton"});
    PassUntilShown(master, "Seat0");
    return QString::fromStdString(RoomOf(master)["roomId"]);
  }

  // A new guest who comes in from the lobby with the room's PIN, and is given seat 1.
  PilotProcess& GuestWithPin(const QString& name, const QString& roomId, const QString& pin) {
    PilotProcess& player = Guest(name);
    OpenLobby(player);
    PassUntilShown(player, roomId);
    EnterPin(player, roomId, pin);
    PassUntil([&] { return SeatOf(player) == 1; });
    return player;
  }

  Json Rooms() { return Json::parse(server.Admin({"rooms"})); }
  Json RoomOf(PilotProcess& player) {
    const std::string uid = UidOf(player);
    for (const Json& room : Rooms()) {
      for (const Json& user : room["users"]) {
        if (user["uid"] == uid) return room;
      }
    }
    return nullptr;
  }
  int SeatOf(PilotProcess& player) {
    const std::string uid = UidOf(player);
    const Json room = RoomOf(player);
    if (room.is_null()) return -1;
    for (const Json& user : room["users"]) {
      if (user["uid"] == uid) return user["seat"];
    }
    return -1;
  }

  bool Connected(PilotProcess& player) {
    const std::string uid = UidOf(player);
    const Json room = RoomOf(player);
    if (room.is_null()) return false;
    return std::ranges::any_of(room["users"], [&](const Json& user) {
      return user["uid"] == uid && user["connected"] == true;
    });
  }

  // Cuts the player's connections at the server, and waits until the room has seen him go: the
  // server hears of the cut a moment later, and his app only as its clock moves on.
  void Drop(PilotProcess& player) {
    const std::string uid = UidOf(player);
    frozen.insert(&player);
    server.Admin({"drop", uid});
    PassUntil([&] { return !Connected(player); });
    frozen.erase(&player);
  }

  // Taps the room in the list and answers the PIN prompt.
  void EnterPin(PilotProcess& player, const QString& roomId, const QString& pin) {
    player.Play({"press " + roomId, "press SingleLineInput", "type " + pin, "press AcceptButton",
                 "advance 0.5"});
  }

  // As PassUntil, but a second of the game no sooner than every 150 ms: for what waits on the
  // sockets while the app's own time runs, as a reconnection that the app gives up after 18 s,
  // which seconds passed at once would outrun on a busy machine.
  void PassPacedUntil(const std::function<bool()>& condition,
                      std::source_location asked = std::source_location::current()) {
    PassUntil(
        [&] {
          if (condition()) return true;
          std::this_thread::sleep_for(std::chrono::milliseconds(150));
          return false;
        },
        60, asked);
  }

  void PassUntilToast(PilotProcess& player, const QString& text,
                      std::source_location asked = std::source_location::current()) {
    PassUntil([&] { return player.Text("FaliurePopUp").value_or("").contains(text); }, 60, asked);
  }

  std::string Stat(PilotProcess& player, const char* stat) {
    return server.Admin({"get", "Users-V2/" + UidOf(player) + "/ProfileStats/" + stat});
  }
};
