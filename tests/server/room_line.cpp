/*
 * Seats a player in a new room, over HTTP for the ticket and then over a socket, and asks such a
 * room for a sign of life.
 */
#include "tests/server/room_line.h"

#include <gtest/gtest.h>

#include "server/net/fetch.h"

namespace server {

std::unique_ptr<RoomLine> SeatAlone(const std::string& address, const Account& player) {
  const Json request = {{"name", "PelmoraRoom"},
                        {"options", {{"OnlineVersion", "3.28.6"}, {"LobbyType", 1}}}};
  const Response reply = Fetch(address, "POST", "/rooms/create", request.dump(),
                               {{"Authorization", "Bearer " + player.token}});
  EXPECT_EQ(reply.status, 200) << reply.body;
  auto line = std::make_unique<RoomLine>(address, Json::parse(reply.body)["ticket"]);
  const std::optional<wire::Frame> welcome = line->Next();
  EXPECT_TRUE(welcome && welcome->kind == wire::FrameKind::Welcome);
  return line;
}

// The resync's receipt is the sign. Frames that come before it are read past and lost to the
// caller.
bool RoomAnswers(RoomLine& line) {
  line.Send(RoomCall("requestResync"));
  for (std::optional<wire::Frame> frame; (frame = line.Next());) {
    if (frame->kind == wire::FrameKind::Receipt) return true;
  }
  return false;
}

}  // namespace server
