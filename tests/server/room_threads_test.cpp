// A room plays on a thread of its own, and the lobby matches players by what the room last showed
// of itself: whoever hears of a change must find it there when they ask the lobby again.

#include <gtest/gtest.h>

#include <atomic>
#include <future>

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
  Hosted() {
    auto room = std::make_shared<Room>("room", RoomSettings::From({{"LobbyType", 1}}), wardrobe,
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
  hosted.host->Enter([line](Room& room) { room.Connect("north", *line, {}); });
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

}  // namespace
}  // namespace server
