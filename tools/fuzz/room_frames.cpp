// A room's frames as the client reads them. A patch that is refused leaves the state as it was.

#include "wire/room_frames.h"

#include "kits/rooms/state_mirror.h"
#include "tools/fuzz/fuzz.h"

namespace {

StateMirror SmallRoom() {
  const Json seat = Json::parse(R"(["a", "", 0, [[0, 1, 5]], [[0, 3, false, true]], 0,
                                    [0, "Bot", "", "", "", 0]])");
  Json state = Json::parse(R"([[], {"a": ["a", true, 0.5, true, "Sami", "", "", "", "", "", true,
      false]}, [1, [[-1, 2, 7]]], "room", "", false, "", 0, 8, false, "", "", 1, false, 0, -1, true,
      3, 0, -1])");
  state[0] = {seat, seat, seat, seat};
  StateMirror mirror;
  REQUIRE(mirror.Replace(state));
  return mirror;
}

}  // namespace

void Try(std::string_view bytes) {
  // Text is easier to mutate into a patch than MessagePack is, so both are taken.
  const auto text = ParseJson(QByteArray(bytes.data(), bytes.size()));
  const auto frame =
      wire::Unpack(text ? wire::Pack({wire::FrameKind::Patch, Json::array({*text})}) : bytes);
  if (!frame) return;
  REQUIRE(wire::Unpack(wire::Pack(*frame)));
  if (frame->parts.empty()) return;

  static const StateMirror room = SmallRoom();
  StateMirror mirror = room;
  const bool taken = frame->kind == wire::FrameKind::Welcome
                         ? mirror.Replace(frame->parts.back()).has_value()
                         : mirror.Patch(frame->parts.back()).has_value();
  REQUIRE(mirror.state().players.size() == 4);
  REQUIRE(taken || mirror.state().networkUsers == room.state().networkUsers);
}
