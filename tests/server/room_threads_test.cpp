// A room plays on a thread of its own, and the lobby matches players by what the room last showed
// of itself: whoever hears of a change must find it there when they ask the lobby again.

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <future>
#include <set>
#include <thread>

#include "server/rooms/room_host.h"

namespace server {
namespace {

// A socket that, as each frame arrives, notes what the lobby would see of the room.
struct Watching : Peer {
  void Send(std::string) override {}
  void SendBinary(std::string) override {
    if (host) seenOnArrival.push_back(host->Seen()->Has("north"));
  }
  void Close(int code) override { closed = code; }

  std::shared_ptr<RoomHost> host;
  std::vector<bool> seenOnArrival;
  std::atomic<int> closed = 0;
};

struct Hosted {
  explicit Hosted(const Json& options = {{"LobbyType", 1}}) {
    auto room = std::make_shared<Room>("room", RoomSettings::From(options), wardrobe,
                                       /*seed=*/4, /*now=*/0);
    host = std::make_shared<RoomHost>(std::move(room), threads);
  }
  // Waits for what the room's thread had been handed before.
  void Settle() {
    host->Ask<bool>([](Room&) { return true; });
  }

  BotWardrobe wardrobe{"absent"};
  std::shared_ptr<RoomThreads> threads = std::make_shared<RoomThreads>(2);
  std::shared_ptr<RoomHost> host;
};

TEST(RoomThreads, WhatARoomSendsLeavesOnlyOnceTheLobbyCanSeeWhatChanged) {
  Hosted hosted;
  Watching socket;
  socket.host = hosted.host;
  auto line = std::make_shared<Line>(socket);
  hosted.host->Enter("north", [line](Room& room) { room.Connect("north", *line, {}); });
  EXPECT_FALSE(hosted.host->IsOver()) << "a room that somebody is entering is not over";
  hosted.Settle();
  ASSERT_FALSE(socket.seenOnArrival.empty());
  EXPECT_EQ(std::ranges::count(socket.seenOnArrival, false), 0) << "a welcome came before the seat";
  EXPECT_TRUE(hosted.host->Seen()->Has("north"));
  EXPECT_FALSE(hosted.host->Seen()->HasSeatFor("north", 0));
  EXPECT_TRUE(hosted.host->Seen()->HasSeatFor("east", 0));

  // Once the socket has ended, the room's goodbye never reaches it.
  line->Shut();
  hosted.host->Post([line](Room& room) { room.CloseAll(wire::kCloseRestart); });
  hosted.Settle();
  EXPECT_EQ(socket.closed, 0);
  EXPECT_TRUE(hosted.host->IsOver());
}

TEST(RoomThreads, AnOperatorsQuestionIsAnsweredOnTheRoomsThreadAndItsFaultComesBack) {
  Hosted hosted;
  std::promise<std::thread::id> asked;
  const auto id = hosted.host->Ask<std::string>([&](Room& room) {
    asked.set_value(std::this_thread::get_id());
    return room.Id();
  });
  EXPECT_EQ(id, "room");
  EXPECT_NE(asked.get_future().get(), std::this_thread::get_id());
  EXPECT_THROW(hosted.host->Ask<bool>([](Room&) -> bool { throw std::runtime_error("no"); }),
               std::runtime_error);
  // Once the threads have stopped, work handed to them is let go of unrun.
  hosted.threads->Stop();
  bool ran = false;
  hosted.host->Post([&ran](Room&) { ran = true; });
  EXPECT_FALSE(ran);
}

// Work handed to one room from many threads at once runs one piece at a time, on one thread.
TEST(RoomThreads, ARoomIsPlayedOnOneThreadAtATime) {
  Hosted hosted;
  constexpr int kSenders = 4, kEach = 500;
  int played = 0;  // Unguarded: only the room's thread touches it.
  std::set<std::thread::id> playedOn;
  std::vector<std::thread> senders;
  for (int n = 0; n < kSenders; ++n) {
    senders.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        hosted.host->Post([&](Room&) {
          ++played;
          playedOn.insert(std::this_thread::get_id());
        });
      }
    });
  }
  for (std::thread& sender : senders) sender.join();
  hosted.Settle();
  RoomHost::TickAll({hosted.host}, 1);
  hosted.Settle();
  EXPECT_EQ(played, kSenders * kEach);
  EXPECT_EQ(playedOn.size(), 1u);
}

// Two players matched into the last seat of a room while its thread is busy: the lobby has not
// seen the first take it when the second asks, and the second would watch a match of strangers
// instead of playing one of their own.
TEST(RoomThreads, ASeatTakenOnTheWayInIsOfferedToNobodyElse) {
  Hosted hosted;
  std::deque<Watching> sockets;
  std::vector<std::shared_ptr<Line>> lines;  // As the lobby's sockets hold them.
  const auto enter = [&](const std::string& uid) {
    auto line = lines.emplace_back(std::make_shared<Line>(sockets.emplace_back()));
    hosted.host->Enter(uid, [line, uid](Room& room) { room.Connect(uid, *line, {}); });
  };
  for (const char* uid : {"north", "east", "south"}) enter(uid);
  hosted.Settle();
  std::promise<void> busy;
  hosted.host->Post([held = busy.get_future().share()](Room&) { held.wait(); });
  enter("west");
  EXPECT_TRUE(hosted.host->Seen()->HasSeatFor("fifth", 0)) << "the outline lags";
  EXPECT_FALSE(hosted.host->HasSeatFor("fifth", 0));
  EXPECT_FALSE(hosted.host->HasSeatFor("west", 0)) << "a second entry of one on the way";
  busy.set_value();
  hosted.Settle();
  EXPECT_FALSE(hosted.host->HasSeatFor("fifth", 0));
  EXPECT_EQ(hosted.host->Seen()->takenSeats, 0b1111);
  hosted.host->Post([](Room& room) { room.CloseAll(wire::kCloseRestart); });
  hosted.Settle();
}

// A room whose wait for players ends on its thread while a player whom the lobby seated is still
// on the way in begins its match with them, rather than leaving them to watch.
TEST(RoomThreads, AMatchWaitsForThePlayerOnTheWayInWhoseSeatTheLobbyCounted) {
  Hosted hosted;
  std::deque<Watching> sockets;
  std::vector<std::shared_ptr<Line>> lines;
  const auto enter = [&](const std::string& uid) {
    auto line = lines.emplace_back(std::make_shared<Line>(sockets.emplace_back()));
    hosted.host->Enter(uid, [line, uid](Room& room) { room.Connect(uid, *line, {}); });
  };
  enter("north");
  hosted.Settle();
  ASSERT_TRUE(hosted.host->HasSeatFor("east", 0));
  std::promise<void> busy;
  hosted.host->Post([held = busy.get_future().share()](Room&) { held.wait(); });
  RoomHost::TickAll({hosted.host}, kWaitForPlayers + 1);  // Its wait ends before east arrives.
  enter("east");
  busy.set_value();
  hosted.Settle();
  const auto seen = hosted.host->Seen();
  EXPECT_TRUE(seen->starting || seen->started);
  EXPECT_EQ(seen->takenSeats & 0b11, 0b11) << "east watches a match that began without them";
  hosted.host->Post([](Room& room) { room.CloseAll(wire::kCloseRestart); });
  hosted.Settle();
}

// The players on their way take their seats as the room would offer them, the partner's held seat
// to the partner alone, and one who is in the room already none.
TEST(RoomThreads, ThoseOnTheWayTakeTheSeatsThatTheRoomWouldGiveThem) {
  Room::Outline outline{.uids = {"creator"},
                        .takenSeats = 0b0001,
                        .gettingPlayers = true,
                        .heldSeat = 2,
                        .heldUntil = 10,
                        .partnerUid = "mate"};
  const struct {
    std::vector<std::string> onTheWay;
    std::string uid;
    double now;
    bool seated;
  } cases[] = {
      {{}, "stranger", 0, true},
      {{"one", "two"}, "stranger", 0, false},
      {{"one", "two"}, "mate", 0, true},
      {{"mate", "one"}, "stranger", 0, true},
      {{"creator", "one"}, "stranger", 0, true},
      {{"one", "two"}, "stranger", 11, true},  // The hold has ended.
      {{"one", "two", "three"}, "stranger", 11, false},
      {{"stranger"}, "stranger", 0, false},
  };
  for (const auto& [onTheWay, uid, now, seated] : cases) {
    EXPECT_EQ(outline.HasSeatFor(uid, now, onTheWay), seated)
        << uid << " after " << onTheWay.size() << " at " << now;
  }
}

}  // namespace
}  // namespace server
