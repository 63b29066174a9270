#include "tests/rooms/room_fixture.h"

namespace {

using PelmoraColyseus::ServerGameState;

std::string Read(server::Server& server, const std::string& path) {
  return server.Admin({"get", path});
}

// A match that the room sees to its end counts for today's and this week's missions, the
// season's experience they give and the challenge pass whose table it was, by what the room saw
// played; the device's word is not asked.
TEST_F(Rooms, AMatchPlayedToItsEndCountsForTheSeasonAndTheChallenge) {
  Guest& lone = Player(1000);
  const std::string node = "Users-V2/" + lone.uid;
  server.Admin({"set", node + "/ProfileStats/Experience", "100000"});
  lone.client.JoinOrCreate("PelmoraRoom", Options({{"LobbyType", 4}, {"TierId", "hunter_jungle"}}),
                           Attach(lone));
  Sync();
  Pass(8);
  lone.Call("setUserReady");
  Sync();
  ASSERT_EQ(lone.state().serverGameState, ServerGameState::PlayingGame);
  int aces = 0;
  for (int step = 0; step < 3000 && lone.told["onGameWon"].empty(); ++step) {
    if (rules::SeatOnTurn(lone.state().turnCount) != 0) {
      Pass(5.2);
      continue;
    }
    const Json action = FirstLegalAction(lone.state());
    const bool discarding = lone.state().gameState == 1;
    aces += !discarding && rules::Card::AtDeckIndex(action[2]).value == rules::kAce;
    lone.Call("playerAction", action);
    Sync();
  }
  ASSERT_FALSE(lone.told["onGameWon"].empty());
  const bool won = lone.told["onGameWon"][0]["winningTeamParity"] == 0;
  // The room hands the match to the server's own thread to book, which may come to it after the
  // players have heard of the win.
  const auto read = [&](const std::string& path) {
    return *ParseJson(QByteArray::fromStdString(Read(server, node + path)));
  };
  Json missions = read("/MissionsStats");
  for (int tries = 0; tries < 300 && !missions.contains("DailyMissions"); ++tries) {
    RunFor(Clock::kFrame);
    missions = read("/MissionsStats");
  }
  const Json kills = read("/ProfileStats/Kills");

  // The season began two days ago: the third day's missions, and the first week's.
  const auto progress = [&](const char* list, const char* id) {
    for (const Json& mission : missions[list]) {
      if (mission["Id"] == id) return mission["Progress"].get<int>();
    }
    return -1;
  };
  EXPECT_EQ(progress("DailyMissions", "day3_PlayQuick"), 1);
  EXPECT_EQ(progress("DailyMissions", "day3_specific_card_played"), aces);
  EXPECT_EQ(progress("DailyMissions", "day3_inGameGift"), 0);
  EXPECT_EQ(progress("WeeklyMissions", "week1_play"), 1);
  EXPECT_EQ(progress("WeeklyMissions", "week1_wins"), won ? 1 : 0);
  EXPECT_EQ(progress("WeeklyMissions", "week1_marbles_enemy"), kills.get<int>());
  EXPECT_LT(kills.get<int>(), 99);
  const int completed = aces >= 5 ? 25 : 0;
  EXPECT_EQ(missions["SeasonPass"]["Progress"], completed);
  EXPECT_EQ(missions["SeasonPass"]["Id"], "season_1");

  const Json pass =
      *ParseJson(QByteArray::fromStdString(Read(server, node + "/ProfileStats/BattlePass")));
  EXPECT_EQ(pass["Id"], "hunter");
  EXPECT_EQ(pass["GamesPlayed"], 1);
  EXPECT_EQ(pass["Progress"], kills);
  EXPECT_EQ(pass["Tasks"][0]["IsClaimed"], kills.get<int>() >= 3);
}

}  // namespace
