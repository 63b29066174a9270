// Friends open rooms of their own from the friendly lobby: a private one that a PIN opens, and
// public ones that quick play finds; they sit where they like, dress, and the master chooses the
// board and starts a match that bots fill and that runs to its end, after which the room stays
// for the next one, which takes along a player still on the end screen.
#include "tests/journeys/friendly_rooms.h"

#include <thread>

namespace {

TEST_F(FriendlyRooms, APinOpensAPrivateRoomWhoseMasterStartsAMatchThatRunsToItsEnd) {
  PilotProcess& amal = Guest("Amal");
  const QString roomId = OpenPrivateRoom(amal, "4321");
  EXPECT_EQ(roomId.size(), 6);
  EXPECT_EQ(amal.Text("PasswordText"), "4321");

  PilotProcess& badr = Guest("Badr");
  OpenLobby(badr);
  PassUntilShown(badr, roomId);
  EXPECT_TRUE(Sees(badr, "Lock"));
  EnterPin(badr, roomId, "1111");
  PassUntilToast(badr, "Wrong PIN");
  EXPECT_TRUE(RoomOf(badr).is_null());
  // Wrong again and again, he is told to wait; once he has, the right PIN lets him in.
  const auto answered = [&](const QString& pin) {
    PassUntil([&] { return !badr.Text("FaliurePopUp").has_value(); });
    EnterPin(badr, roomId, pin);
    PassUntil([&] { return SeatOf(badr) == 1 || badr.Text("FaliurePopUp").has_value(); });
    return badr.Text("FaliurePopUp").value_or("");
  };
  bool told = false;
  for (int tries = 0; tries < 10 && !told; ++tries) {
    told = answered("1111").contains("Too many wrong PINs");
  }
  EXPECT_TRUE(told);
  for (int tries = 0; tries < 10 && SeatOf(badr) != 1; ++tries) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    answered("4321");
  }
  PassUntil([&] { return SeatOf(badr) == 1; });
  PassUntilShown(badr, "Seat1");
  // Who came in with the PIN sees it; the room itself tells nobody.
  EXPECT_EQ(badr.Text("PasswordText"), "4321");

  // Badr moves across the table, and both pages show it.
  badr.Do("press Seat2");
  PassUntil([&] { return SeatOf(badr) == 2; });
  PassUntil([&] { return amal.Text("ProceedButton").has_value(); });
  EXPECT_FALSE(badr.Text("ProceedButton").has_value());

  // A lost connection in the waiting room is mended at once, back to the same seat.
  Drop(badr);
  PassPacedUntil([&] { return SeatOf(badr) == 2 && Connected(badr) && FreeSeats(badr) == 2; });
  EXPECT_FALSE(Sees(badr, "SingleButton"));

  // Only the master picks the board.
  for (const Json& item : badr.Do("see")) {
    if (item["name"] == "BoardButton") EXPECT_FALSE(item["enabled"]);
  }
  amal.Play({"press BoardButton", "wait EquipButton 10"});
  for (const Json& item : amal.Do("see")) {
    const std::string name = item["name"];
    if (name.starts_with("Pick-")) {
      amal.Do("press " + QString::fromStdString(name));
      break;
    }
  }
  amal.Play({"press EquipButton", "advance 0.5", "press ProceedButton"});

  for (PilotProcess& player : players) {
    PassPacedUntil([&] { return !player.Do("room")["table"].is_null(); });
    player.Do("autoplay on");
  }
  EXPECT_EQ(amal.Do("room")["seat"], 0);
  EXPECT_EQ(badr.Do("room")["seat"], 2);
  // Bots hold the other two seats.
  EXPECT_EQ(ServerRoom()["users"].size(), 2u);

  // A lost connection is found again, to the same seat.
  Pass(10);
  server.Admin({"drop", UidOf(badr)});
  PassUntilSeen(badr, "ReconnectButton");
  badr.Do("press ReconnectButton");
  PassPacedUntil([&] { return !badr.Do("room")["table"].is_null(); });
  EXPECT_EQ(badr.Do("room")["seat"], 2);

  PassUntil([&] { return ServerRoom()["winner"] != -1; }, 3000);
  for (PilotProcess& player : players) {
    PassUntilSeen(player, "ContinueButton");
    // Counted by the room as it ended, once.
    EXPECT_EQ(Stat(player, "FriendlyGames"), "1");
  }

  // Amal goes back to the room, which stays, on the seats they had; Badr lingers on the end
  // screen.
  amal.Do("press ContinueButton");
  PassUntil([&] { return Sees(amal, "PasswordText"); });
  EXPECT_EQ(QString::fromStdString(RoomOf(amal)["roomId"]), roomId);
  EXPECT_EQ(RoomOf(amal)["serverGameState"], 1);
  EXPECT_EQ(SeatOf(amal), 0);
  EXPECT_EQ(SeatOf(badr), 2);
  PassUntil([&] { return amal.Text("ProceedButton").has_value(); });
  EXPECT_TRUE(badr.Text("ContinueButton").has_value());

  // The master's start takes Badr from the end screen to the next table, in time for its deal.
  amal.Do("press ProceedButton");
  int waited = 0;
  PassUntil([&] { return RoomOf(amal)["serverGameState"] == 3 || (++waited, false); });
  EXPECT_LT(waited, 10) << "the room waited out its time for Badr's table";
  for (PilotProcess& player : players) {
    PassUntil([&] {
      const Json table = player.Do("room")["table"];
      return !table.is_null() && RoomOf(player)["winner"] == -1;
    });
  }
  EXPECT_EQ(amal.Do("room")["seat"], 0);
  EXPECT_EQ(badr.Do("room")["seat"], 2);
  // The room's start is logged once for the way in, however many matches it plays.
  const QString analytics = DataFolder::Path("Amal/analytics.jsonl");
  EXPECT_EQ(ReadFile(analytics).value_or("").count("_Game_Started\""), 1);
}

// The master starts while a player's connection is down, and the room deals and plays on without
// him: the word of the start went to the connection that was lost. Coming back, he finds his seat
// at the table that the room has now, at the foot of his own screen, and the menu gone.
TEST_F(FriendlyRooms, APlayerWhoseConnectionWentAsTheMasterStartedComesBackToHisSeatAtTheTable) {
  PilotProcess& jana = Guest("Jana");
  const QString roomId = OpenPrivateRoom(jana, "4321");
  PilotProcess& karim = GuestWithPin("Karim", roomId, "4321");
  karim.Do("press Seat2");
  PassUntil([&] { return SeatOf(karim) == 2 && jana.Text("ProceedButton").has_value(); });

  // Karim's phone sleeps while its connection is cut, and Jana starts and plays on.
  frozen.insert(&karim);
  server.Admin({"drop", UidOf(karim)});
  jana.Do("press ProceedButton");
  PassUntil([&] { return ServerRoom()["serverGameState"] == 3; });
  jana.Do("autoplay on");
  PassUntil([&] { return ServerRoom()["table"]["turn"] >= 3; });
  frozen.clear();

  // His table is the room's, move for move, with his seat at the foot and Jana's across.
  PassPacedUntil([&] {
    const Json table = karim.Do("room")["table"];
    const Json room = ServerRoom()["table"];
    return !table.is_null() && table["turn"] == room["turn"] && table["places"] == room["places"];
  });
  EXPECT_EQ(karim.Do("room")["seat"], 2);
  std::vector<Json> names;  // Under the seats, from the foot of the screen round.
  for (const Json& item : karim.Do("see")) {
    if (item["name"] == "playerName") names.push_back(item["text"]);
  }
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "You");
  EXPECT_EQ(names[2], "Jana");
  EXPECT_FALSE(Sees(karim, "FriendlyLobby"));
  EXPECT_FALSE(Sees(karim, "FriendlyRoomOptionsPanel"));
  EXPECT_EQ(ServerRoom()["users"].size(), 2u);
}

TEST_F(FriendlyRooms, QuickPlayOpensAPublicRoomAndTheNextPlayerLandsInIt) {
  PilotProcess& chadi = Guest("Chadi");
  OpenLobby(chadi);
  chadi.Do("press QuickPlayButton");
  PassUntilShown(chadi, "Seat0");
  const Json room = RoomOf(chadi);
  ASSERT_FALSE(room.is_null());

  PilotProcess& dana = Guest("Dana");
  OpenLobby(dana);
  PassUntilShown(dana, QString::fromStdString(room["roomId"]));
  EXPECT_FALSE(Sees(dana, "Lock"));
  dana.Do("press QuickPlayButton");
  PassUntil([&] { return SeatOf(dana) == 1; });
  EXPECT_EQ(RoomOf(dana)["roomId"], room["roomId"]);
  PassUntilShown(dana, "Seat1");
  EXPECT_FALSE(dana.Text("ProceedButton").has_value());

  // Leaving asks first, frees the seat, and back in the lobby and the menu nothing complains.
  dana.Play({"back", "press RedAcceptButton"});
  PassUntil([&] { return SeatOf(dana) == -1 && !Sees(dana, "FriendlyRoomOptionsPanel"); });
  PassUntil([&] { return FreeSeats(chadi) == 3; });
  EXPECT_FALSE(Sees(dana, "SingleButton"));
  dana.Play({"back", "wait FriendlyButton 10", "advance 3"});
  EXPECT_FALSE(Sees(dana, "SingleButton"));
  EXPECT_TRUE(Rooms().size() == 1u);
}

// A player who is not the room's master dresses in the waiting room, and the master's page has
// it from the room's state.
TEST_F(FriendlyRooms, APlayerWhoIsNotTheMasterDressesAndTheOthersSeeIt) {
  PilotProcess& eman = Guest("Eman");
  OpenLobby(eman);
  eman.Do("press QuickPlayButton");
  PassUntilShown(eman, "Seat0");
  PilotProcess& fadi = Guest("Fadi");
  OpenLobby(fadi);
  fadi.Do("press QuickPlayButton");
  PassUntil([&] { return SeatOf(fadi) == 1; });
  PassUntilShown(fadi, "AvatarButton");
  const std::string uid = UidOf(fadi);
  const auto shown = [&](PilotProcess& player) {
    return player.Do("room")["looks"][uid]["character"];
  };
  PassUntil([&] { return !shown(eman).is_null(); });
  const Json before = shown(eman);

  // Of the two characters that every player holds, the one not worn.
  fadi.Play({"press AvatarButton", "wait EquipButton 10"});
  QString other;
  for (const Json& item : fadi.Do("see")) {
    const std::string name = item["name"];
    if (name.starts_with("Pick-") && Json(name.substr(5)) != before) {
      other = QString::fromStdString(name);
    }
  }
  ASSERT_FALSE(other.isEmpty()) << "a second character to pick";
  fadi.Play({"press " + other, "press EquipButton", "advance 0.5"});
  const Json picked = Json(other.mid(5).toStdString());
  PassUntil([&] { return shown(eman) == picked; });
  EXPECT_EQ(shown(fadi), picked);
  // The marble and card back are left as they were.
  EXPECT_EQ(eman.Do("room")["looks"][uid]["marble"], fadi.Do("room")["looks"][uid]["marble"]);
}

}  // namespace
