// Five users come, go, wait and send a room anything. Only whoever holds the seat on turn moves the
// table, or the room itself for a seat that nobody holds.

#include "server/rooms/room.h"
#include "tools/fuzz/fuzz.h"
#include "tools/fuzz/some_action.h"

namespace {

using server::Json;

constexpr const char* kMethods[] = {
    "playerAction",    "setUserReady", "setUserData", "setUserItemSelection", "requestSeat",
    "sendAvatarEmoji", "sendEmoji",    "sendGift",    "sendInGameMessage",    "sendInstantMessage"};

struct Client : server::Peer {
  void Send(std::string) override {}
  // What one user says must never make the room's frames unreadable to another.
  void SendBinary(std::string bytes) override {
    constexpr size_t kLongestChecked = 200;  // A whole state is slow to read, and never nests.
    REQUIRE(bytes.size() > kLongestChecked || wire::Unpack(bytes));
  }
  void Close(int) override {}
};

// The owner of the seat on turn; empty for a seat that the room plays.
std::string Decider(const server::Room& room) {
  const Json description = room.Describe();
  for (const Json& user : description["users"]) {
    if (user["seat"] == room.CurrentMatch().Table().SeatOnTurn()) return user["uid"];
  }
  return "";
}

wire::Frame Call(const char* method, const Json& parameters) {
  return {wire::FrameKind::Message, {"customMethod", {{"method", method}, {"param", parameters}}}};
}

std::optional<wire::Frame> SomeFrame(FuzzedDataProvider& input, const rules::Table& table) {
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return wire::Unpack(input.ConsumeRandomLengthString());
    case 1: {
      const char* method = input.PickValueInArray(kMethods);
      // As a message's payload, so that it has passed what every frame must pass.
      const auto carrier = wire::Unpack("\x93\x03\xc0" + input.ConsumeRandomLengthString());
      return wire::Unpack(wire::Pack(Call(method, carrier ? Json(carrier->parts[1]) : Json())));
    }
    default:
      const auto [list, card] = SomeAction(input, table);
      return Call("playerAction", {table.turnCount, list, card});
  }
}

}  // namespace

void Try(std::string_view bytes) {
  static const server::BotWardrobe wardrobe(CONTENT_SOURCE);
  FuzzedDataProvider input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  const Json options = {{"LobbyType", input.PickValueInArray({1, 4, 0})},
                        {"IsComplexMode", input.ConsumeBool()},
                        {"Segment", int{input.ConsumeBool()}}};
  std::array<Client, 5> clients;
  double now = 0;
  server::Room room("room", server::RoomSettings::From(options), wardrobe, 1, now);

  while (input.remaining_bytes() > 0) {
    const auto who = input.ConsumeIntegralInRange<size_t>(0, clients.size() - 1);
    const std::string uid = std::to_string(who);
    const int step = input.ConsumeIntegralInRange(0, 7);
    if (step == 0) {
      // Coming back with the token that it was given, another's, or none.
      const auto whose = input.ConsumeIntegralInRange<size_t>(0, clients.size());
      const server::Room::User* holder =
          whose < clients.size() ? room.UserByUid(std::to_string(whose)) : nullptr;
      room.Connect(uid, clients[who], holder ? holder->reconnectionToken : "");
    } else if (step == 1) {
      room.Disconnected(clients[who]);
    } else if (step == 2) {
      room.Tick(now += input.ConsumeIntegralInRange(0, 100));
    } else if (const auto frame = SomeFrame(input, room.CurrentMatch().Table())) {
      const int played = room.CurrentMatch().LastPlayedTurn();
      const std::string decider = Decider(room);
      const bool decides =
          room.CurrentMatch().Table().turnCount >= 0 && (decider == uid || decider.empty());
      room.Receive(clients[who], *frame, 0);
      REQUIRE(decides || room.CurrentMatch().LastPlayedTurn() == played);
    }
  }
}
