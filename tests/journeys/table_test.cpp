/*
 * Plays one offline match to its end with the autoplay command, then loads the main scene and
 * checks that no player outlives the table.
 */
#include "engine/scenes.h"
#include "game/match_events.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "game/table/match_table.h"
#include "tests/journeys/journey.h"
#include "tools/pilot/commands.h"
#include "tools/pilot/table_commands.h"

namespace {

TEST(TableJourney, AMatchIsPlayedToItsEndByDragsAndTaps) {
  Pilot pilot(TestOptions());
  // This has to come before the table is added, as the error is the answer for no match.
  EXPECT_EQ(PilotCommand::Run(pilot, "table"), "error no match is running");

  World::Scene()->Add<MatchTable>(World::Scene()->Add<GameManager>(
      MatchSetup{.lobby = MatchStatics::LobbyType::QuickMode, .complex = true, .offline = true}));
  int played = 0;
  // Counting the event shows that cards were really played, which gameOver alone wouldn't.
  MatchEvents::CardPlayed.Subscribe(World::Scene(), [&](int) { ++played; });

  EXPECT_EQ(PilotCommand::Run(pilot, "autoplay on"), "ok");
  pilot.Until([] { return GameManager::Instance()->gameOver; }, "the end of the match", 5000);
  EXPECT_GT(played, 5);
  EXPECT_EQ(DescribeTable()["over"], true);

  Scenes::Load(SceneId::Main);
  pilot.Advance(1);
  EXPECT_TRUE(Player::All().empty());
}

}  // namespace
