/*
 * Seeds a guild with one member through the server's admin commands, plays that member's match to
 * its end against bots, then reads back what was booked. The guild's nodes are written before the
 * member joins, and the results are read only after the win has been heard. Expected figures come
 * from the seeded values and from this match's own win notice and kill count, so the test holds
 * whichever team wins.
 */
#include "tests/rooms/room_fixture.h"

namespace {

using PelmoraColyseus::ServerGameState;

Json Read(server::Server& server, const std::string& path) {
  return *ParseJson(QByteArray::fromStdString(server.Admin({"get", path})));
}

// A member's match that the room sees to its end moves the guild's missions by what the room saw
// played, and a mission that it completes gives the guild its experience.
TEST_F(Rooms, AMembersMatchCountsForTheGuildsMissionsAndExperience) {
  Guest& lone = Player(1000);
  const std::string guild = "ABCDEFGH";
  const std::string node = "Users-V2/" + lone.uid;
  server.Admin({"set", node + "/ProfileStats/Experience", "100000"});
  server.Admin({"set", node + "/ProfileStats/GuildId", "\"" + guild + "\""});
  server.Admin(
      {"set", "Guilds/GuildsPlayers/" + guild,
       R"({"LeaderId": ")" + lone.uid + R"(", "Players": {")" + lone.uid + R"(": true}})"});
  server.Admin({"set", "Guilds/GuildsProfiles/" + guild,
                R"({"Id": "ABCDEFGH", "Name": "Counted", "Exp": 7900, "PlayerCount": 1})"});
  // The week began two days ago; its play mission lacks one match.
  server.Admin({"set", "Guilds/Missions/" + guild,
                R"({"CurrentWeekIndex": 0, "WeeklyMissions": [
                     {"Id": "guild1_play", "Progress": 59, "IsComplete": false}]})"});
  lone.client.JoinOrCreate("PelmoraRoom", Options({{"LobbyType", 4}, {"TierId", "hunter_jungle"}}),
                           Attach(lone));
  Sync();
  Pass(8);
  lone.Call("setUserReady");
  Sync();
  ASSERT_EQ(lone.state().serverGameState, ServerGameState::PlayingGame);
  // The cap makes a match that never ends fail the assertion below instead of hanging the test.
  for (int step = 0; step < 3000 && lone.told["onGameWon"].empty(); ++step) {
    if (rules::SeatOnTurn(lone.state().turnCount) != 0) {
      // PlayBotTurn expects a bot to be still thinking after 0.9 s and done after 5.1 s, so 5.2 s
      // covers a bot's turn.
      Pass(5.2);
      continue;
    }
    lone.Call("playerAction", FirstLegalAction(lone.state()));
    Sync();
  }
  ASSERT_FALSE(lone.told["onGameWon"].empty());
  const bool won = lone.told["onGameWon"][0]["winningTeamParity"] == 0;
  const Json kills = Read(server, node + "/ProfileStats/Kills");

  const Json missions = Read(server, "Guilds/Missions/" + guild);
  EXPECT_EQ(missions["CurrentWeekIndex"], 0);
  // A missing mission gives null, which equals none of the expected numbers. Only guild1_play was
  // seeded, so the other two entries must have been added by the match.
  const auto progress = [&](const char* id) {
    for (const Json& mission : missions["WeeklyMissions"]) {
      if (mission["Id"] == id) return mission;
    }
    return Json();
  };
  EXPECT_EQ(progress("guild1_play")["Progress"], 60);
  EXPECT_EQ(progress("guild1_play")["IsComplete"], true);
  EXPECT_EQ(progress("guild1_wins")["Progress"], won ? 1 : 0);
  EXPECT_EQ(progress("guild1_marbles_enemy")["Progress"], kills);
  // The seeded 7900 plus 200 for guild1_play, whether the match was won or lost.
  EXPECT_EQ(Read(server, "Guilds/GuildsProfiles/" + guild + "/Exp"), 8100);
}

}  // namespace
