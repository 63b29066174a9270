#include <gmock/gmock.h>

#include "tests/rooms/room_fixture.h"

using namespace testing;
using ServerGameState = PelmoraColyseus::ServerGameState;

namespace {

// What a member of the lobby room has been told, in order.
struct Listening : QObject {
  std::shared_ptr<Room> room;
  std::vector<Json> messages;  // [type, payload]
  Json Listed(const std::string& id) const {
    Json found;
    for (const Json& message : messages) {
      if (message[0] == "rooms") {
        found = nullptr;
        for (const Json& entry : message[1])
          if (entry["roomId"] == id) found = entry;
      }
      if (message[0] == "+" && message[1][0] == id) found = message[1][1];
      if (message[0] == "-" && message[1] == id) found = nullptr;
    }
    return found;
  }
};

class FriendlyRooms : public Rooms {
 protected:
  static Json Friendly(Json changes = Json::object()) {
    Json options = {{"logic", "pelmora"}, {"LobbyType", 0},        {"IsComplexMode", false},
                    {"IsPublic", false},  {"IsVoiceActive", true}, {"Password", "4321"},
                    {"ThemeId", "Theme"}, {"Creator", "Amal"},     {"OnlineVersion", "3.28.6"},
                    {"roomId", "123456"}};
    options.update(changes);
    return options;
  }

  Guest& Member(const char* name) {
    Guest& guest = Player(100);
    server.Admin({"set", "Users-V2/" + guest.uid + "/ProfileData/MiniProfile",
                  Json{{"DisplayName", name}, {"AvatarUrl", "Avatar-3"}}.dump()});
    return guest;
  }

  void Create(Guest& guest, const Json& options = Friendly()) {
    guest.client.Create("PelmoraRoom", options, Attach(guest));
    Sync();
  }

  void JoinById(Guest& guest, const char* pin, const char* id = "123456") {
    Json options = Json::object();
    if (pin) options["Password"] = pin;
    guest.failure = {};
    guest.client.JoinById(id, options, Attach(guest));
    Sync();
  }

  void MakeFriends(const Guest& one, const Guest& other) {
    server.Admin({"set", "Users-V2/" + one.uid + "/ProfileData/FriendsList/Friends",
                  Json::array({other.uid}).dump()});
  }

  Listening& Listen(Guest& guest) {
    Listening& listening = listeners.emplace_back();
    guest.client.JoinOrCreate("lobby", Json::object(),
                              {&listening, [&listening](const JoinResult& result) {
                                 listening.room = result.room;
                                 if (!result.room) return;
                                 result.room->MessageReceived.Subscribe(
                                     &listening, [&listening](const Json& type, const Json& data) {
                                       listening.messages.push_back(Json::array({type, data}));
                                     });
                                 result.room->BeginDelivery();
                               }});
    EXPECT_TRUE(RunUntil([&] { return !listening.messages.empty(); }));
    return listening;
  }

  // The lobby's socket is not among the guests' that `Sync` waits for, so this waits on the
  // wall's clock, which a loaded machine may need, without moving the room's.
  static Json ListedSoon(Listening& lobby, const std::string& id,
                         const std::function<bool(const Json&)>& agrees) {
    EXPECT_NO_THROW(AwaitStill([&] { return agrees(lobby.Listed(id)); })) << id;
    return lobby.Listed(id);
  }

  std::deque<Listening> listeners;
};

TEST_F(FriendlyRooms, TheLobbyListsEveryFriendlyRoomWithALockAndNeverItsPin) {
  Guest& amal = Member("Amal");
  Listening& lobby = Listen(Member("Badr"));
  ASSERT_TRUE(lobby.room);
  EXPECT_EQ(lobby.messages.at(0), Json::parse(R"(["rooms", []])"));

  Create(amal);
  Join(Options());  // A competitive room is never listed.
  Pass(0.3);
  const Json listed =
      ListedSoon(lobby, "123456", [](const Json& entry) { return entry.is_object(); });
  ASSERT_TRUE(listed.is_object()) << Json(lobby.messages).dump();
  EXPECT_EQ(listed["metadata"], Json::parse(R"({"PlayerSeats": 1, "Creator": "Amal",
      "LobbyType": 0, "IsComplexMode": false, "IsPublic": false, "IsStarted": false,
      "IsVoiceActive": true, "OnlineVersion": "3.28.6"})"));
  Pass(0.3);
  EXPECT_EQ(Json(lobby.messages).dump().find("4321"), std::string::npos);
  EXPECT_EQ(lobby.messages.size(), 2u);

  // Seat changes and the start follow at the next tick; a room that ends leaves the list.
  amal.Call("requestSeat", {3});
  Pass(0.3);
  ListedSoon(lobby, "123456",
             [](const Json& entry) { return entry["metadata"]["PlayerSeats"] == 8; });
  EXPECT_EQ(lobby.Listed("123456")["metadata"]["PlayerSeats"], 8);
  amal.Call("startFriendlyGame");
  Pass(0.3);
  ListedSoon(lobby, "123456", [](const Json& entry) { return entry["metadata"]["IsStarted"]; });
  EXPECT_TRUE(lobby.Listed("123456")["metadata"]["IsStarted"]);
  amal.room->Leave();
  Settle();
  Pass(0.3);
  ListedSoon(lobby, "123456", [](const Json& entry) { return entry.is_null(); });
  EXPECT_TRUE(lobby.Listed("123456").is_null());
  EXPECT_EQ(lobby.messages.back(), Json::parse(R"(["-", "123456"])"));

  // A newcomer to the lobby is given the whole list at once.
  Guest& chadi = Member("Chadi");
  Create(chadi, Friendly({{"roomId", "654321"}, {"IsPublic", true}}));
  Listening& late = Listen(Member("Dana"));
  EXPECT_TRUE(late.Listed("654321")["metadata"]["IsPublic"]);
}

TEST_F(FriendlyRooms, APrivateRoomAdmitsByItsPinOrByFriendshipAndIsNeverMatched) {
  Guest &amal = Member("Amal"), &badr = Member("Badr"), &stranger = Member("Stranger");
  Create(amal);
  ASSERT_TRUE(amal.room);

  struct Case {
    Guest& guest;
    const char* pin;
    int refusal;
  };
  for (const Case& attempt : {Case{badr, "1111", 403}, Case{badr, "", 403},
                              Case{stranger, nullptr, 403}, Case{badr, "4321", 0}}) {
    JoinById(attempt.guest, attempt.pin);
    EXPECT_EQ(attempt.guest.failure.code, attempt.refusal) << attempt.guest.uid << attempt.pin;
  }
  EXPECT_EQ(badr.room->id(), "123456");
  EXPECT_EQ(badr.state().password, "");
  EXPECT_THAT(badr.state().players[1].ownerId, badr.room->sessionId());
  // The name and picture are the profile's, whatever the client says of itself.
  badr.Call("setUserData", Json::array({{{"DisplayName", "Forged"}, {"AvatarUrl", "X"}}}));
  Sync();
  const auto* shown = amal.state().User(badr.room->sessionId());
  ASSERT_TRUE(shown);
  EXPECT_EQ(std::tie(shown->name, shown->avatarUrl), std::tuple("Badr", "Avatar-3"));

  // A friend of somebody inside, and one who was inside before, come in without the PIN.
  Guest& friendOfBadr = Member("Friend");
  MakeFriends(friendOfBadr, badr);
  JoinById(friendOfBadr, nullptr);
  EXPECT_TRUE(friendOfBadr.room) << friendOfBadr.failure.error.toStdString();
  badr.room->Leave();
  Settle();
  JoinById(badr, nullptr);
  EXPECT_TRUE(badr.room) << badr.failure.error.toStdString();

  // Quick play never lands in a private room, and does in a public one whatever PIN it kept.
  Guest& quick = Member("Quick");
  quick.client.Join("PelmoraRoom", Friendly({{"IsPublic", true}, {"roomId", "1"}}), Attach(quick));
  Sync();
  EXPECT_THAT(quick.failure.error.toStdString(), HasSubstr("no rooms found"));
  Guest& host = Member("Host");
  Create(host, Friendly({{"roomId", "777777"}, {"IsPublic", true}}));
  quick.client.Join("PelmoraRoom", Friendly({{"IsPublic", true}, {"roomId", "2"}}), Attach(quick));
  Sync();
  ASSERT_TRUE(quick.room);
  EXPECT_EQ(quick.room->id(), "777777");
}

TEST_F(FriendlyRooms, OnlyTheSeatedMasterChangesTheBoardAndStartsOnceAndNobodyJoinsAsItStarts) {
  Guest &amal = Member("Amal"), &badr = Member("Badr");
  Create(amal);
  JoinById(badr, "4321");
  ASSERT_TRUE(badr.room);

  // A board is the master's to choose, and only among those the master holds.
  const char* desert = "Battleground_Desert_1";
  for (const Guest* guest : {&amal, &badr}) {
    server.Admin(
        {"set", "Private/Players/" + guest->uid + "/Inventory",
         Json{{"Battlegrounds", {{{"ItemId", desert}, {"EndDate", {{"value", -1}}}}}}}.dump()});
  }
  badr.Call("setThemeId", {desert});
  badr.Call("startFriendlyGame");
  amal.Call("setThemeId", {"Battleground_Candy_2"});
  EXPECT_EQ(amal.state().themeId, "Theme");
  EXPECT_EQ(amal.state().serverGameState, ServerGameState::GettingPlayers);

  amal.Call("setThemeId", {desert});
  Sync();  // Badr's socket too.
  EXPECT_EQ(badr.state().themeId, desert);
  EXPECT_EQ(badr.told["roomStateChanged"].back(),
            (Json{{"changedState", "themeId"}, {"newThemeId", desert}}));

  // The players wait in the room as long as they like; one who drops keeps their place, and
  // comes back to their own seat.
  badr.Call("requestSeat", {3});
  Pass(60);
  EXPECT_EQ(badr.state().serverGameState, ServerGameState::GettingPlayers);
  const QString badrSession = badr.room->sessionId(), token = badr.room->reconnectionToken();
  badr.room->Drop();
  Pass(5);
  ASSERT_TRUE(amal.state().User(badrSession));
  badr.client.Reconnect(token, Attach(badr));
  Sync();
  ASSERT_TRUE(badr.room);
  EXPECT_EQ(badr.room->sessionId(), badrSession);
  EXPECT_EQ(badr.state().players[3].ownerId, badrSession);

  amal.Call("startFriendlyGame");
  amal.Call("startFriendlyGame");
  Sync();
  EXPECT_EQ(badr.state().serverGameState, ServerGameState::LoadingGame);
  EXPECT_EQ(badr.told["roomStateChanged"].size(), 2u);
  Guest& late = Member("Late");
  JoinById(late, "4321");
  EXPECT_EQ(late.failure.code, 412);

  amal.Call("setUserReady");
  badr.Call("setUserReady");
  Sync();
  EXPECT_EQ(badr.state().serverGameState, ServerGameState::PlayingGame);
  JoinById(late, "4321");
  ASSERT_TRUE(late.room);  // To watch.
  for (const auto& seat : late.state().players) EXPECT_NE(seat.ownerId, late.room->sessionId());
}

TEST_F(FriendlyRooms, APartnersSeatOppositeTheCreatorIsHeldForTenSeconds) {
  Guest &amal = Member("Amal"), &badr = Member("Badr");
  const Json team = Options({{"PartnerId", badr.uid}, {"roomId", "amal-1"}, {"TierId", ""}});
  Create(amal, team);
  ASSERT_TRUE(amal.room);
  Guest& other = Join(Options({{"TierId", ""}}));
  ASSERT_TRUE(other.room);
  EXPECT_EQ(other.room->id(), "amal-1");
  EXPECT_EQ(amal.state().players[1].ownerId, other.room->sessionId());
  Pass(9);
  EXPECT_EQ(amal.state().serverGameState, ServerGameState::GettingPlayers);
  JoinById(badr, nullptr, "amal-1");
  ASSERT_TRUE(badr.room);
  EXPECT_EQ(amal.state().players[2].ownerId, badr.room->sessionId());

  // Without the partner the seat goes to whoever comes, and the match begins.
  Guest& carim = Member("Carim");
  Create(carim, Options({{"PartnerId", "nobody"}, {"roomId", "carim-1"}, {"TierId", "T"}}));
  Pass(8.5);
  EXPECT_EQ(carim.state().serverGameState, ServerGameState::GettingPlayers);
  Pass(2);
  EXPECT_EQ(carim.state().serverGameState, ServerGameState::LoadingGame);
}

// After a friendly match the room gathers its players again: those on their seats keep them, a
// newcomer may sit down, and the master deals a new table.
TEST_F(FriendlyRooms, AfterItsMatchTheRoomWaitsForTheMasterToStartTheNextOne) {
  Guest& amal = Member("Amal");
  Create(amal);
  const QString amalSession = amal.room->sessionId();
  amal.Call("startFriendlyGame");
  amal.Call("setUserReady");
  ASSERT_EQ(amal.state().serverGameState, ServerGameState::PlayingGame);
  for (int step = 0; step < 3000 && amal.told["onGameWon"].empty(); ++step) {
    if (rules::SeatOnTurn(amal.state().turnCount) != 0) {
      Pass(3);
      continue;
    }
    amal.Call("playerAction", FirstLegalAction(amal.state()));
  }
  ASSERT_FALSE(amal.told["onGameWon"].empty());
  Pass(30);
  EXPECT_EQ(amal.state().serverGameState, ServerGameState::GettingPlayers);
  EXPECT_FALSE(amal.state().isStarted);
  // Who won still shows, for a device that comes back to the ended table.
  EXPECT_EQ(amal.state().winningTeamParity, amal.told["onGameWon"][0]["winningTeamParity"]);
  EXPECT_EQ(amal.state().players[0].ownerId, amalSession);

  Guest& badr = Member("Badr");
  JoinById(badr, "4321");
  ASSERT_TRUE(badr.room);
  const auto seated = [&](const Guest& guest) {
    return std::ranges::count(guest.state().players, guest.room->sessionId(),
                              &PelmoraColyseus::NetworkPlayer::ownerId);
  };
  EXPECT_EQ(seated(badr), 1);
  // An answer to one says nothing of when the other hears of it.
  badr.Call("startFriendlyGame");
  Sync();
  EXPECT_EQ(amal.state().serverGameState, ServerGameState::GettingPlayers);
  amal.Call("startFriendlyGame");
  Sync();
  EXPECT_EQ(badr.state().serverGameState, ServerGameState::LoadingGame);
  amal.Call("setUserReady");
  Sync();
  EXPECT_EQ(badr.state().serverGameState, ServerGameState::LoadingGame);  // Badr's table loads.
  badr.Call("setUserReady");
  Sync();
  EXPECT_EQ(badr.state().serverGameState, ServerGameState::PlayingGame);
  EXPECT_EQ(badr.state().winningTeamParity, -1);
  // A fresh table: the bots may have played a few turns of it on a slow machine, never the dozens
  // of the match before.
  EXPECT_LT(badr.state().turnCount, 10);
}

TEST_F(FriendlyRooms, AFriendlyMatchIsCountedByTheRoomAndNotByTheDevicesWord) {
  Guest& amal = Member("Amal");
  EXPECT_EQ(CallFunction(amal, "FriendlyGameEnd", ""), 200);
  EXPECT_EQ(server.Admin({"get", "Users-V2/" + amal.uid + "/ProfileStats/FriendlyGames"}), "null");
}

}  // namespace
