/*
 * Plays matches with clients in processes of their own and compares what they report with what the
 * server holds. Clients are asked through their pilots and the server through admin commands. The
 * server's date moves only in Pass(), so waits for play go through it or through PassUntil(),
 * which calls it. Most journeys strike a fault, press the way back and then wait until client and
 * server agree again.
 */
#include "tests/journeys/online_match.h"
#include "tools/pilot/table_commands.h"

namespace {

class Online : public OnlineMatch {
 protected:
  // Compares turn, hands and places from the client's own seat. A spectator reports seat -1, and
  // the same comparison serves for one. A client without a table is not in step.
  bool InStep(PilotProcess& player) {
    const Json status = player.Do("room");
    const Json mine = SeenBy(status["table"], status["seat"]);
    const Json theirs = SeenBy(ServerRoom()["table"], status["seat"]);
    return !status["table"].is_null() && mine["turn"] == theirs["turn"] &&
           mine["hands"] == theirs["hands"] && mine["places"] == theirs["places"];
  }

  // Reads the balance that the server keeps, not the one the client displays.
  qint64 CoinsOf(PilotProcess& player) {
    return std::stoll(server.Admin({"get", "Users-V2/" + UidOf(player) + "/ProfileStats/Coins"}));
  }

  static bool Shows(PilotProcess& player, const std::string& text) {
    return std::ranges::any_of(player.Do("see"),
                               [&](const Json& item) { return item["text"] == text; });
  }

  // Does not cut the connection itself: the caller has done so, and this waits for the button to
  // appear.
  void Reconnect(PilotProcess& player) {
    PassUntilSeen(player, "ReconnectButton");
    player.Do("press ReconnectButton");
    PassUntil([&] { return InStep(player); });
  }
};

TEST_F(Online, FourPlayersPayReconnectFromEverySeatAndSeeTheResult) {
  StartMatch({"Sami", "Huda", "Omar", "Lina"}, "quick");
  EXPECT_EQ(players[0].Text("playerName"), "Lina");
  for (PilotProcess& player : players) {
    EXPECT_EQ(CoinsOf(player), 4900);
    player.Do("autoplay on");
  }
  // Each seat is dropped in turn after 15 more seconds of play, and must get the same seat back.
  for (int seat = 0; seat < 4; ++seat) {
    Pass(15);
    server.Admin({"drop", UidOf(players[seat])});
    Reconnect(players[seat]);
    EXPECT_EQ(players[seat].Do("room")["seat"], seat);
  }

  // A whole match is played out here, so the limit is far above the default of 60 seconds.
  PassUntil([&] { return ServerRoom()["winner"] != -1; }, 3000);
  const int winner = ServerRoom()["winner"];
  // Cut off between hearing of the result and showing it: the result waits for the reconnection.
  const int late = (ServerRoom()["table"]["turn"].get<int>() + 2) % 4;
  server.Admin({"drop", UidOf(players[late])});
  Pass(10);
  EXPECT_EQ(players[late].Do("room")["over"], false);
  players[late].Do("press ReconnectButton");
  for (int seat = 0; seat < 4; ++seat) {
    PassUntilSeen(players[seat], "ContinueButton");
    // Seats of equal parity are partners. If the winner is 1, seats 1 and 3 end at 4900 + 190 =
    // 5090 and seats 0 and 2 stay at 4900.
    EXPECT_EQ(CoinsOf(players[seat]), seat % 2 == winner ? 5090 : 4900);
  }
  EXPECT_EQ(players[winner].Text("Reward"), "+190");
}

TEST_F(Online, AQuickTableIsOpenedForTheRulesAndTheTierChosen) {
  PilotProcess& player =
      players.emplace_back("Sami", QStringList{"--server", server.Address().c_str()});
  // InLobby() would go straight on to the lobby and press Tier0; here the experience has to be set
  // before the lobby is opened.
  SignInAsGuest(player, "Sami");
  // The table opens at level 3.
  server.Admin({"set", "Users-V2/" + UidOf(player) + "/ProfileStats/Experience", "250"});
  player.Play({"lobby quick", "advance 1", "press ComplexToggle", "advance 1", "press Tier1",
               "advance 1", "press ContinueButton"});
  PassUntil([&] { return !Json::parse(server.Admin({"rooms"})).empty(); });
  const Json room = ServerRoom();
  EXPECT_EQ(room["lobbyType"], 4);
  EXPECT_EQ(room["tierId"], "quick_park");
  const std::string transcript = server.Admin({"transcript", room["roomId"]});
  // The first line of the transcript is a JSON object with the rules of the table, so the text is
  // cut at the first line break before parsing.
  const Json heading = Json::parse(transcript.substr(0, transcript.find('\n')));
  EXPECT_EQ(heading["complex"], true);
  EXPECT_EQ(heading["quick"], true);
}

TEST_F(Online, AForcedDiscardOutlastsAReconnectionAndAHardReconnect) {
  StartMatch({"Sami"});
  PilotProcess& player = players[0];
  player.Do("autoplay on");
  // Autoplay brings the match to a forced discard at seat 0 and is then switched off, so that the
  // choice stays open through both reconnections.
  PassUntil([&] { return ServerRoom()["forcedSeat"] == 0; }, 3000);
  player.Do("autoplay off");
  const Json turn = ServerRoom()["table"]["turn"];
  player.Play({"background", "advance 1", "foreground"});
  Reconnect(player);
  server.Admin({"hard-reconnect"});
  Pass(5);
  EXPECT_TRUE(InStep(player));
  // An unchanged turn shows that the server is still waiting for this discard and did not make it
  // meanwhile.
  EXPECT_EQ(ServerRoom()["table"]["turn"], turn);
  EXPECT_EQ(player.Text("AlertMiddle"), "Choose a card to discard");

  player.Do("autoplay on");
  PassUntil([&] { return ServerRoom()["table"]["turn"] > turn; }, 10);
}

TEST_F(Online, ASpectatorFollowsTheMatchAlsoAfterASeatIsDeclined) {
  StartMatch({"Sami"});
  players[0].Do("autoplay on");
  PilotProcess& watcher =
      players.emplace_back("Huda", QStringList{"--server", server.Address().c_str()});
  SignInAsGuest(watcher, "Huda");
  watcher.Do("watch " + *FromJson<QString>(ServerRoom()["roomId"]));
  PassUntil([&] { return InStep(watcher); });
  EXPECT_EQ(watcher.Text("Spectating"), "You are watching");

  watcher.Do("press Seat2/sitHereButton");
  const int turn = ServerRoom()["table"]["turn"];
  // Waits for at least seven further turns, so that being in step is tested on play that came
  // after the request for the seat.
  PassUntil([&] { return ServerRoom()["table"]["turn"] > turn + 6 && InStep(watcher); });
  EXPECT_EQ(watcher.Do("room")["seat"], -1);
}

TEST_F(Online, RefusalsAndALostWaitingRoomShowTheirPopupsAndLeaveAWayOn) {
  PilotProcess& player = InLobby("Sami");
  // Begins by closing a popup, so one has to be showing when it is called.
  const auto playAgain = [&] {
    player.Play({"press SingleButton", "advance 2", "lobby competitive", "advance 1", "press Tier0",
                 "advance 1", "press ContinueButton", "advance 1"});
  };
  server.Admin({"maintenance", "on"});
  player.Play({"press ContinueButton", "advance 1"});
  EXPECT_TRUE(Shows(player, "Back soon"));
  server.Admin({"maintenance", "off"});

  playAgain();
  server.Admin({"drop", UidOf(player)});
  PassUntil([&] { return Shows(player, "Connection lost"); });
  player.Do("gone SearchRadar 1");

  playAgain();
  server.Admin({"restart"});
  PassUntil([&] { return Shows(player, "The server restarted"); });
  // After the restart the search is started again straight from the lobby, without a way through
  // the menu.
  player.Play(
      {"gone SearchRadar 1", "press SingleButton", "press ContinueButton", "wait SearchRadar"});
}

TEST_F(Online, ThreeIdleTurnsEndInAKickAndAnUnusedReconnectWindowInTheMenu) {
  StartMatch({"Sami", "Huda"});
  PilotProcess &idle = players[0], &absent = players[1];
  server.Admin({"drop", UidOf(absent)});
  PassUntilSeen(absent, "ReconnectButton");
  // The button must still be offered 55 seconds after it was first seen; the table has to be gone
  // within 40 more.
  Pass(55);
  EXPECT_TRUE(absent.Text("ReconnectButton"));
  PassUntil([&] { return !absent.Text("Seat0"); }, 40);
  // Nobody plays for this client, so its turns run out one after another until the popup comes.
  PassUntil([&] { return Shows(idle, "Are you still there?"); }, 1000);
  // The kick leaves the room with the server's consent, which may take a moment to come.
  PassUntil([&] { return idle.Do("room")["roomId"].is_null(); }, 5);
}

}  // namespace
