// What a room's socket costs the server for each message, counted in what reaches the client.

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

#include "server/rooms/room.h"
#include "tests/server/room_line.h"
#include "tests/server/segments.h"
#include "tests/server/server_fixture.h"
#include "tests/server/wake_ups.h"

namespace server {
namespace {

class RoomWire : public ServerTest {};

// The pong and the receipt that a ping brings about went out one send each, which on a room of
// quiet players is most of what the server spends.
TEST_F(RoomWire, APingIsAnsweredInOneSegment) {
  const auto line = SeatAlone(server_->Address(), NewPlayer());
  ASSERT_TRUE(RoomAnswers(*line));
  const long before = SegmentsWithDataIn(line->Descriptor());
  if (before < 0) GTEST_SKIP() << "the system does not count a socket's segments";

  constexpr int kPings = 5;
  for (int ping = 0; ping < kPings; ++ping) {
    line->Send({wire::FrameKind::Message, Json::array({"ping", Json::object()})});
    const std::optional<wire::Frame> pong = line->Next();
    ASSERT_TRUE(pong && pong->kind == wire::FrameKind::Message);
    EXPECT_EQ(pong->parts[0], wire::kPongType);
    const std::optional<wire::Frame> receipt = line->Next();
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->kind, wire::FrameKind::Receipt);
  }
  EXPECT_EQ(SegmentsWithDataIn(line->Descriptor()) - before, kPings);
}

// Pings and moves go to the room's thread straight from the wire, but never ahead of a message
// that came before it and waits for the server's thread, as a chat line does for the book: each
// message's receipt closes its answers, and the pong is always in the answers of the ping, however
// the three are sent together.
TEST_F(RoomWire, WhatTheWireAnswersComesBehindTheMessagesBeforeIt) {
  const auto line = SeatAlone(server_->Address(), NewPlayer());
  ASSERT_TRUE(RoomAnswers(*line));

  constexpr int kRounds = 12, kEach = 3;
  for (int round = 0; round < kRounds; ++round) {
    line->Send(RoomCall("sendInGameMessage", Json::array({"hello"})));
    line->Send(RoomCall("requestResync"));
    line->Send({wire::FrameKind::Message, Json::array({"ping", Json::object()})});
  }
  for (int request = 0; request < kEach * kRounds; ++request) {
    const bool ping = request % kEach == kEach - 1;
    int pongs = 0;
    std::optional<wire::Frame> frame;
    while ((frame = line->Next()) && frame->kind != wire::FrameKind::Receipt) {
      pongs += frame->kind == wire::FrameKind::Message && frame->parts[0] == wire::kPongType;
    }
    ASSERT_TRUE(frame) << "no receipt for request " << request;
    EXPECT_EQ(pongs, ping ? 1 : 0) << "request " << request;
  }
}

// A room whose next step lies seconds ahead, as a room that waits for players does, is left asleep
// by the lobby's ticks until then: its thread wakes for what its players send.
TEST_F(RoomWire, ARoomWithNoStepDueSleepsThroughTheLobbysTicks) {
  const auto line = SeatAlone(server_->Address(), NewPlayer());
  ASSERT_TRUE(RoomAnswers(*line));
  const long before = WakeUps("pelmora-rooms");
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_LE(WakeUps("pelmora-rooms") - before, 1);
  line->Send({wire::FrameKind::Message, Json::array({"ping", Json::object()})});
  const std::optional<wire::Frame> pong = line->Next();
  ASSERT_TRUE(pong && pong->kind == wire::FrameKind::Message);
  EXPECT_EQ(pong->parts[0], wire::kPongType);
}

// The sockets of one room keep to one of the server's wires: what its players send at once, and
// what the room answers them, wake one wire's thread rather than one for each player.
TEST_F(RoomWire, TheSocketsOfARoomKeepToOneWire) {
  if (WakeUpsByThread("pelmora-wire").size() < 2) GTEST_SKIP() << "the server has one wire";
  const std::string room = "together";
  std::vector<std::unique_ptr<RoomLine>> lines;
  for (int seat = 0; seat < 4; ++seat) {
    const Json options = {{"OnlineVersion", "3.28.6"}, {"LobbyType", 1}, {"roomId", room}};
    const Response reply = seat == 0
                               ? Fetch(server_->Address(), "POST", "/rooms/create",
                                       Json{{"name", "PelmoraRoom"}, {"options", options}}.dump(),
                                       {{"Authorization", "Bearer " + NewPlayer().token}})
                               : Fetch(server_->Address(), "POST", "/rooms/joinById",
                                       Json{{"roomId", room}, {"options", Json::object()}}.dump(),
                                       {{"Authorization", "Bearer " + NewPlayer().token}});
    ASSERT_EQ(reply.status, 200) << reply.body;
    lines.push_back(
        std::make_unique<RoomLine>(server_->Address(), Json::parse(reply.body)["ticket"]));
    ASSERT_TRUE(RoomAnswers(*lines.back()));
  }
  // Past what the room told each of those who came after.
  for (const auto& line : lines) ASSERT_TRUE(RoomAnswers(*line));

  const std::map<std::string, long> before = WakeUpsByThread("pelmora-wire");
  for (int round = 0; round < 10; ++round) {
    for (const auto& line : lines)
      line->Send({wire::FrameKind::Message, Json::array({"ping", Json::object()})});
    for (const auto& line : lines) {
      std::optional<wire::Frame> frame;
      while ((frame = line->Next()) && frame->kind != wire::FrameKind::Receipt) {
      }
      ASSERT_TRUE(frame);
    }
  }
  int woken = 0;
  for (const auto& [thread, count] : WakeUpsByThread("pelmora-wire"))
    woken += count > before.at(thread);
  EXPECT_EQ(woken, 1);
}

// The operator's commands ask each room on its thread and wait for it, from the server's thread,
// where what is handed over otherwise waits until the handler ends: the room's thread must wake for
// them at once, or the server waits for ever.
TEST_F(RoomWire, TheOperatorsCommandsReachTheRoomsThatPlayersAreIn) {
  const auto line = SeatAlone(server_->Address(), NewPlayer());
  ASSERT_TRUE(RoomAnswers(*line));
  EXPECT_EQ(Json::parse(server_->Admin({"rooms"})).size(), 1u);
  EXPECT_EQ(server_->Admin({"hard-reconnect"}), "ok");
}

// A message that never comes fails a test rather than holding it.
TEST_F(RoomWire, ALineThatHearsNothingGivesUp) {
  const auto line = SeatAlone(server_->Address(), NewPlayer());
  ASSERT_TRUE(RoomAnswers(*line));
  EXPECT_FALSE(line->Next());
}

// The pong is packed by hand; the client reads it as any other frame.
TEST(RoomFrames, APongIsPackedAsAnyFrameIs) {
  for (const double time : {1767000000123.0, 1767000000000.0 + (1 << 17) * 3.0, 0.0, 0.5, -1e300,
                            1e39, std::numeric_limits<double>::infinity()}) {
    const wire::Frame pong{wire::FrameKind::Message,
                           wire::Json::array({wire::kPongType, {{"serverTime", time}}})};
    EXPECT_EQ(PongFrame(time), wire::Pack(pong)) << time;
  }
}

// Notices, patches and welcomes are packed from the server's own JSON, whose objects keep their
// members' order and whose numbers keep their kinds as the wire's do.
TEST(RoomFrames, TheServersFramesArePackedAsTheWirePacksThem) {
  const Json parts = Json::array({"serverMessage",
                                  {{"action", "onPlayerAction"},
                                   {"dataObject",
                                    {{"turnCount", 70000},
                                     {"actionList", {1, -2, 300}},
                                     {"senderId", ""},
                                     {"z", nullptr},
                                     {"a", 0.25},
                                     {"big", std::uint64_t{1} << 63},
                                     {"flag", true},
                                     {"nested", {{"b", {}}}}}}}});
  for (const wire::FrameKind kind : {wire::FrameKind::Message, wire::FrameKind::Welcome}) {
    EXPECT_EQ(PackFrame(kind, parts), wire::Pack({kind, wire::Json(parts)}));
  }
}

}  // namespace
}  // namespace server
