// A quiet room's ticks look for nothing until its next deadline, so each step must still come on
// the first tick at or after the moment it is due.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "server/rooms/room.h"

namespace server {
namespace {

// A socket that keeps what it was sent.
struct Socket : Peer {
  void Send(std::string text) override { sent.push_back(std::move(text)); }
  void SendBinary(std::string bytes) override { sent.push_back(std::move(bytes)); }
  void Close(int code) override { closed = code; }

  std::vector<std::string> sent;
  int closed = 0;
};

// Two players of a competitive room, which fills the other seats with bots.
struct Table {
  Table() {
    for (const char* uid : {"north", "east"}) room.Connect(uid, sockets.emplace_back(), {});
  }

  // All that an outsider could tell of the room.
  std::string Seen() const {
    std::string seen = room.Describe().dump();
    for (const Socket& socket : sockets) seen += " " + std::to_string(socket.sent.size());
    return seen;
  }
  int Dropped() const {
    return static_cast<int>(std::ranges::count(sockets, wire::kCloseSilent, &Socket::closed));
  }

  std::deque<Socket> sockets;
  BotWardrobe wardrobe{"absent"};
  Room room{"room", RoomSettings::From({{"LobbyType", 1}}), wardrobe, /*seed=*/4, /*now=*/0};
};

// The waits for players and for their tables, the bots' pauses, the players who let their turns
// pass, and the sessions kept for them: all as a room that looked at every tick would take them.
TEST(RoomSteps, EachStepComesOnTheSameTickAsIfEveryTickLookedForIt) {
  Table waiting, looking;
  constexpr double kTick = 0.1;
  double time = 0;
  int steps = 0;
  for (std::string seen = waiting.Seen(); time < 400 && !waiting.room.IsEmpty(); time += kTick) {
    const double next = waiting.room.NextStep();
    waiting.room.Tick(time);
    // A stall that has already ended makes the next tick look at everything.
    for (const char* uid : {"north", "east"}) {
      if (Room::User* user = looking.room.UserByUid(uid)) looking.room.Stall(user->outlet, 0);
    }
    looking.room.Tick(time);
    ASSERT_EQ(waiting.Seen(), looking.Seen()) << "at " << time;
    if (waiting.Seen() == seen) continue;
    EXPECT_GE(time, next) << "a step before the room's next";
    seen = waiting.Seen();
    ++steps;
  }
  EXPECT_EQ(waiting.Dropped(), 2);
  EXPECT_LT(time, 400) << "the room never emptied";
  EXPECT_GT(steps, 10);
}

TEST(RoomSteps, WaitsEndOnTime) {
  Table table;
  Room& room = table.room;
  EXPECT_NEAR(room.NextStep(), kWaitForPlayers, 1e-6);
  room.Tick(kWaitForPlayers - 0.01);
  EXPECT_FALSE(room.IsStarting());
  room.Tick(kWaitForPlayers);
  EXPECT_TRUE(room.IsStarting());
  EXPECT_NEAR(room.NextStep(), kWaitForPlayers + kWaitForLoading, 1e-6);
  room.Tick(kWaitForPlayers + kWaitForLoading);
  EXPECT_TRUE(room.IsStarted());
}

// Players whose tables loaded while they waited are dealt to as the wait ends.
TEST(RoomSteps, AllReadyBeforeTheLoadingDealsAtOnce) {
  Table table;
  Room& room = table.room;
  const wire::Frame ready{wire::FrameKind::Message,
                          Json::array({"customMethod", {{"method", "setUserReady"}}})};
  for (const Socket& socket : table.sockets) room.Receive(socket, ready, 0);
  EXPECT_FALSE(room.IsStarting());
  room.Tick(kWaitForPlayers);
  EXPECT_TRUE(room.IsStarted());
}

TEST(RoomSteps, AStalledSocketGetsWhatWasHeldBackWhenTheStallEnds) {
  Table table;
  Socket &north = table.sockets.front(), &east = table.sockets.back();
  table.room.Stall(*table.room.OutletOf(north), 3);
  const size_t northHad = north.sent.size(), eastHad = east.sent.size();
  table.room.Announce("onRoomClosingForMaintenance", {{"minutesRemaining", 5}});
  EXPECT_EQ(east.sent.size(), eastHad + 1);
  table.room.Tick(2.99);
  EXPECT_EQ(north.sent.size(), northHad);
  table.room.Tick(3);
  EXPECT_EQ(north.sent.size(), northHad + 1);
}

}  // namespace
}  // namespace server
