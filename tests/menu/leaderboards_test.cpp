#include "backend/firebase_database_client.h"
#include "engine/world.h"
#include "menu/leaderboards/leaderboard_panel.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

QStringList Listed(const std::vector<LeadrboardEntry>& rows) {
  QStringList listed;
  for (const LeadrboardEntry& row : rows) {
    listed << row.UserId + "=" + QString::number(row.Score) + " " + row.DisplayName;
  }
  return listed;
}

TEST(LeaderboardRows, RestRowsAreRankedByTheirWholeScoreAndRowsWithoutOneAreLeftOut) {
  const struct {
    const char* text;
    const char* listed;
  } cases[] = {
      // Beyond 32 bits, and equal scores in the reverse of their delivery order.
      {R"({"a": [5000000000, "Ann", ""], "b": [7, "Bo", ""], "c": [7, "Cy", ""]})",
       "a=5000000000 Ann,c=7 Cy,b=7 Bo"},
      {R"({"a": [0, "Ann", ""], "b": ["12", "Bo", ""], "c": ["x", "Cy"], "d": {"0": 3, "1": "Di"}})",
       "b=12 Bo,d=3 Di"},
      {"", ""},
      {"null", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto rows = leaderboard_rows::FromRest(c.text);
    ASSERT_TRUE(rows);
    EXPECT_EQ(Listed(*rows).join(','), c.listed);
  }
  EXPECT_FALSE(leaderboard_rows::FromRest("[1, 2]"));
  EXPECT_FALSE(leaderboard_rows::FromRest("{"));
}

// Over the kit, and over REST.
class Leaderboards : public CloudTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    FirebaseDatabaseClient::SetCanUseFirebaseSDK(GetParam());
    FirebaseDatabaseClient::SetCanUseFirebaseRequests(!GetParam());
    Set("Leaderboards_V2/AllTimeCoins",
        R"({"p1": {"0": 900, "1": "<b>Bold</b>", "2": "", ".priority": -900},
            "p2": {"0": 500, "1": "Two", "2": "", ".priority": -500}})");
    Set("Leaderboards_V2/WeeklyCoins", "null");
  }
  void Set(const std::string& path, const std::string& json) {
    server_->Admin({"set", path, json});
  }
};

// The all-time board is shown before its read returns; it must fill as soon as the read does.
TEST_P(Leaderboards, TheShownBoardIsRedrawnWhenItsReadCompletes) {
  auto* panel = World::Scene()->Add<LeaderboardPanel>();
  EXPECT_EQ(panel->board(), LeaderboardPanel::kAllTimeCoins);
  EXPECT_TRUE(panel->loading());
  ASSERT_TRUE(RunUntil([&] { return !panel->loading(); }, 10));
  const QVariantList podium = panel->podium();
  EXPECT_EQ(podium[0].toMap()["name"], "<b>Bold</b>");
  EXPECT_EQ(podium[1].toMap()["score"], "500");
  // No row for the third place: it is cleared, not left as it was.
  EXPECT_TRUE(podium[2].toMap().isEmpty());
  EXPECT_TRUE(panel->rows().isEmpty());

  // An empty board is shown as empty, not as loading for ever.
  panel->Pick(0);
  EXPECT_TRUE(panel->empty());
  EXPECT_FALSE(panel->loading());
  EXPECT_TRUE(panel->podium()[0].toMap().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EitherTransport, Leaderboards, testing::Bool());

}  // namespace
