/*
 * Registers the "rooms" route, which makes matches and opens the rooms' sockets, and the admin
 * commands that act on rooms. AddRooms creates one Lobby, and the handlers share it, so it lives
 * as long as any of them does. A POST is answered with a ticket, while the "socket" path hands its
 * bearer token to Lobby::Admit. Commands that touch a room do so through Room::Ask, and those that
 * set a lobby field write it directly.
 */
#include "server/rooms/rooms.h"

#include <charconv>

#include "server/base/refusal.h"
#include "server/rooms/lobby.h"
#include "server/services.h"

namespace server {
namespace {

using Arguments = Admin::Arguments;

// 8192 bytes, compared with the body before it is parsed.
constexpr size_t kLargestJoinRequest = 8 << 10;

// The whole text must be a decimal number from 0 up to the largest int: "12" gives 12, while "",
// "12x", "-1" and a number too large for an int are refused.
int Count(const std::string& text) {
  int count = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, count);
  if (error != std::errc() || stop != end || count < 0) {
    throw Refusal(kBadRequest, "not a count: " + text);
  }
  return count;
}

void AddRoute(Services& services, std::shared_ptr<Lobby> lobby) {
  services.router.Add("rooms", [&services, lobby](const Request& request) {
    // Tested before the method, because a WebSocket handshake is a GET and RequireMethod("POST")
    // would turn it away.
    if (request.Path() == "socket") {
      std::string together;
      Response response =
          Response::WebSocket(request, lobby->Admit(request.BearerToken(), together));
      // Admit fills `together` through a reference while the response is being made, so it can be
      // moved out only now.
      response.together = std::move(together);
      return response;
    }
    request.RequireMethod("POST");
    if (request.body.size() > kLargestJoinRequest) throw Refusal(kTooLarge, "too many options");
    // The player is known by the token; nothing in the body decides whose ticket this is.
    const std::string uid = services.accounts.Caller(request.BearerToken());
    const std::string ticket =
        lobby->Matchmake(request.Path(), uid, ParseJson(request.body), request.address);
    return Response::Of({{"ticket", ticket}});
  });
}

// The operator's commands wait for each room's thread to have carried them out.
void AddCommands(Admin& admin, std::shared_ptr<Lobby> lobby) {
  // `act` is a plain function pointer, so a command can capture nothing and works from the room
  // and the arguments alone. The registered handler copies `lobby` and `act`, since it outlives
  // this function.
  const auto forEachRoom = [&](const char* usage, void (*act)(Room&, const Arguments&)) {
    admin.Add(usage, [lobby, act](const Arguments& arguments) {
      for (const auto& room : lobby->Rooms()) {
        // The lambda refers to `arguments` on this stack, which holds because Ask returns after
        // the room has run it. The `true` is there just to give Ask an answer.
        room->Ask<bool>([&](Room& room) {
          act(room, arguments);
          return true;
        });
      }
      return "ok";
    });
  };
  forEachRoom("closing MINUTES", [](Room& room, const Arguments& arguments) {
    room.Announce("onRoomClosingForMaintenance", {{"minutesRemaining", Count(arguments[0])}});
  });
  forEachRoom("restart", [](Room& room, const Arguments&) { room.CloseAll(wire::kCloseRestart); });
  forEachRoom("hard-reconnect",
              [](Room& room, const Arguments&) { room.Announce("onForceHardReconnect"); });

  admin.Add("maintenance on|off", [lobby](const Arguments& arguments) {
    if (arguments[0] != "on" && arguments[0] != "off") throw Refusal(kBadRequest, "on or off?");
    lobby->inMaintenance = arguments[0] == "on";
    return "ok";
  });
  admin.Add("rooms", [lobby](const Arguments&) {
    lobby->Tick();
    Json rooms = Json::array();
    for (const auto& room : lobby->Rooms()) {
      Json described = room->Ask<Json>([](Room& room) { return room.Describe(); });
      // Asked after the description, so that a room that is over by then is left out of the list.
      if (!room->IsOver()) rooms.push_back(std::move(described));
    }
    return rooms.dump();
  });
  admin.Add("transcript ROOM",
            [lobby](const Arguments& arguments) { return lobby->Transcript(arguments[0]); });
}

// What the soak and the tests use to make a match repeatable, and then to disturb it.
void AddFaults(Admin& admin, std::shared_ptr<Lobby> lobby) {
  admin.Add("room-seed N", [lobby](const Arguments& arguments) {
    lobby->nextSeed = Count(arguments[0]);
    return "ok";
  });
  admin.Add("delay-share PERCENT SEED", [lobby](const Arguments& arguments) {
    // Count refuses negative numbers, so the share ends up between 0 and 100: 250 becomes 100.
    lobby->delays.Set(std::min(Count(arguments[0]), 100), Count(arguments[1]));
    return "ok";
  });
  // The first argument names the player and the second is the number. Rooms without that player
  // are passed over, so an unknown uid still answers "ok".
  const auto onOutlets = [&](const char* usage,
                             void (*act)(Room&, Outlet&, int count, double now)) {
    admin.Add(usage, [lobby, act](const Arguments& arguments) {
      const int count = Count(arguments[1]);
      // Read once before the loop, so that a stall ends at the same moment in each room.
      const double now = lobby->Now();
      for (const auto& room : lobby->Rooms()) {
        room->Ask<bool>([&](Room& room) {
          if (Room::User* user = room.UserByUid(arguments[0])) act(room, user->outlet, count, now);
          return true;
        });
      }
      return "ok";
    });
  };
  onOutlets("stall UID SECONDS", [](Room& room, Outlet& outlet, int seconds, double now) {
    // The outlet gets an end time, not a length: 30 seconds asked at 100 last until 130.
    room.Stall(outlet, now + seconds);
  });
  onOutlets("withhold UID COUNT",
            [](Room&, Outlet& outlet, int count, double) { outlet.relaysToWithhold = count; });
}

}  // namespace

// The lobby is returned as well, because Services builds the voice channels' door from it.
std::shared_ptr<Lobby> AddRooms(Services& services) {
  const auto lobby = std::make_shared<Lobby>(services);
  AddRoute(services, lobby);
  AddCommands(services.admin, lobby);
  AddFaults(services.admin, lobby);
  return lobby;
}

}  // namespace server
