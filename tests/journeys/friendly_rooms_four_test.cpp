// Four friends fill a private room themselves: two come with its PIN from the lobby, one from the
// master's card without it; they move about the free seats, the master picks the board and starts
// a match in which no bot sits, and all four are back on their seats in the room at its end. A
// fifth who comes with the PIN is told that the room is full.
#include "tests/journeys/friendly_rooms.h"

namespace {

TEST_F(FriendlyRooms, FourPlayersFillAPrivateRoomAndPlayItToItsEndWithoutBots) {
  PilotProcess& amal = Guest("Amal");
  const QString roomId = OpenPrivateRoom(amal, "4321");

  PilotProcess& badr = GuestWithPin("Badr", roomId, "4321");
  PassUntilShown(badr, "Seat3");
  badr.Do("press Seat3");
  PassUntil([&] { return SeatOf(badr) == 3; });

  PilotProcess& chadi = GuestWithPin("Chadi", roomId, "4321");

  // Dana is Amal's friend, and her card leads into the room without the PIN, which Dana is then
  // not shown.
  PilotProcess& dana = Guest("Dana");
  const std::string amalUid = UidOf(amal);
  const std::string danaUid = UidOf(dana);
  for (const auto& [owner, other] : {std::pair{amalUid, danaUid}, {danaUid, amalUid}}) {
    server.Admin({"set", "Users-V2/" + owner + "/ProfileData/FriendsList/Friends",
                  Json::array({other}).dump()});
    server.Admin({"set", "Users-V2/" + owner + "/ProfileStats/Friends", "1"});
  }
  dana.Play({"profile " + QString::fromStdString(amalUid), "wait JoinInRoomButton 10",
             "advance 0.5", "press JoinInRoomButton"});
  PassUntil([&] { return SeatOf(dana) == 2; });
  PassUntilShown(dana, "Seat2");
  EXPECT_FALSE(dana.Text("PasswordText").has_value());
  for (PilotProcess& player : players) PassUntil([&] { return FreeSeats(player) == 0; });

  // A fifth with the PIN finds every seat taken and is told so, as none of the four were, and
  // may watch or leave: she leaves.
  const auto toldFull = [](PilotProcess& player) {
    return player.Text("MessageText").value_or("").startsWith("All four seats are taken.");
  };
  for (PilotProcess& player : players) EXPECT_FALSE(toldFull(player));
  PilotProcess& eman = Guest("Eman");
  OpenLobby(eman);
  PassUntilShown(eman, roomId);
  EnterPin(eman, roomId, "4321");
  PassUntil([&] { return toldFull(eman); });
  eman.Do("press RejectButton");
  PassUntil([&] { return RoomOf(eman).is_null(); });
  players.pop_back();

  // The master's board, other than the one that the room opened with.
  amal.Play({"press BoardButton", "wait EquipButton 10"});
  QString board;
  for (const Json& item : amal.Do("see")) {
    const std::string name = item["name"];
    if (name.starts_with("Pick-")) board = QString::fromStdString(name);
  }
  ASSERT_FALSE(board.isEmpty()) << "a board to pick";
  amal.Play({"press " + board, "press EquipButton", "advance 0.5", "press ProceedButton"});

  for (PilotProcess& player : players) {
    PassPacedUntil([&] { return !player.Do("room")["table"].is_null(); });
    player.Do("autoplay on");
  }
  // Every seat is a player's.
  const Json room = RoomOf(amal);
  std::vector<int> seats;
  for (const Json& user : room["users"]) seats.push_back(user["seat"]);
  std::ranges::sort(seats);
  EXPECT_EQ(seats, (std::vector<int>{0, 1, 2, 3}));
  for (const auto& [player, seat] : {std::pair{&amal, 0}, {&chadi, 1}, {&dana, 2}, {&badr, 3}}) {
    EXPECT_EQ(player->Do("room")["seat"], seat);
  }

  PassUntil(
      [&] {
        const Json now = RoomOf(amal);
        return !now.is_null() && now["winner"] != -1;
      },
      3000);
  for (PilotProcess& player : players) {
    PassUntilSeen(player, "ContinueButton");
    EXPECT_EQ(Stat(player, "FriendlyGames"), "1");
    player.Do("press ContinueButton");
  }
  for (PilotProcess& player : players) PassUntilShown(player, "Seat0");
  EXPECT_EQ(QString::fromStdString(RoomOf(amal)["roomId"]), roomId);
  EXPECT_EQ(RoomOf(amal)["serverGameState"], 1);
  EXPECT_EQ(SeatOf(amal), 0);
  EXPECT_EQ(SeatOf(chadi), 1);
  EXPECT_EQ(SeatOf(dana), 2);
  EXPECT_EQ(SeatOf(badr), 3);
  PassUntil([&] { return amal.Text("ProceedButton").has_value(); });
}

}  // namespace
