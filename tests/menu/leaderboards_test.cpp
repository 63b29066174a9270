#include "account/player/pelmora_player.h"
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
  EXPECT_EQ(panel->rows()->count(), 0);

  // An empty board is shown as empty, not as loading for ever.
  panel->Pick(0);
  EXPECT_TRUE(panel->empty());
  EXPECT_FALSE(panel->loading());
  EXPECT_TRUE(panel->podium()[0].toMap().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EitherTransport, Leaderboards, testing::Bool());

// The bar shows while the own row is above the screen or near its bottom, and slides away while
// the row stands in the middle of the list; a screen 1000 high whose list begins 100 down.
TEST(LeaderboardPinnedBar, SlidesAwayWhileTheOwnRowIsInTheMiddleOfTheList) {
  const struct {
    double y;
    double push;
  } cases[] = {
      {700, 0},     // above the list's top
      {600, 0},     // at the top
      {487.5, 50},  // half-way into the list's top band
      {300, 100},   // in the middle
      {250, 100},   // the bottom band begins
      {137.5, 50},  // half-way into the bottom band
      {25, 0},      // behind the bar
      {-40, 0},     // just below the list
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(LeaderboardPanel::PinnedBarPush(c.y, 600, 100), c.push) << c.y;
  }
  // The bands scale with the list: in a list half as high the same places give the same push.
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(LeaderboardPanel::PinnedBarPush(c.y / 2, 300, 100), c.push) << c.y;
  }
  // A row one place below a list of the phone's height leaves the bar whole, as two rows above
  // the bottom it has begun to slide.
  EXPECT_DOUBLE_EQ(LeaderboardPanel::PinnedBarPush(-38, 505, 64), 0);
  EXPECT_GT(LeaderboardPanel::PinnedBarPush(32 + 2 * 70, 505, 64), 0);
  EXPECT_DOUBLE_EQ(LeaderboardPanel::PinnedBarPush(400, 600, 0), 0);
  EXPECT_DOUBLE_EQ(LeaderboardPanel::PinnedBarPush(400, 0, 100), 0);
  EXPECT_DOUBLE_EQ(LeaderboardPanel::MyEntryPosition(25), 0.5);
  EXPECT_DOUBLE_EQ(LeaderboardPanel::MyEntryPosition(0), 1);
  EXPECT_DOUBLE_EQ(LeaderboardPanel::MyEntryPosition(70), 0);
}

class LeaderboardPools : public CloudTest {};

// Every board is drawn with the same few row widgets, however often it is drawn: the player's
// own row among them in its place, and on the podium none of the list's.
TEST_F(LeaderboardPools, BoardsAreDrawnWithTheSameRowWidgets) {
  auto* panel = World::Scene()->Add<LeaderboardPanel>();
  const auto board = [](int ownPlace) {
    std::vector<LeadrboardEntry> rows;
    for (int place = 1; place <= 30; ++place) {
      const QString id = place == ownPlace ? PelmoraPlayer::GetUserId() : QString("p%1").arg(place);
      rows.push_back({id, "", "Player", 100 - place});
    }
    return rows;
  };
  panel->Take(0, board(12));
  panel->Take(1, board(2));
  panel->Take(LeaderboardPanel::kAllTimeCoins, board(0));
  panel->Pick(0);
  ASSERT_EQ(panel->rows()->count(), 27);
  EXPECT_EQ(panel->ownIndex(), 8);
  EXPECT_EQ(panel->rows()->At<LeaderboardEntry>(8)->entry()["own"], true);
  EXPECT_EQ(panel->own()["place"], "12");
  QList<QObject*> first;
  for (int i = 0; i < 27; ++i) first << panel->rows()->At<QObject>(i);

  panel->Pick(1);
  EXPECT_EQ(panel->rows()->count(), 27);
  EXPECT_EQ(panel->ownIndex(), -1);
  EXPECT_EQ(panel->podium()[1].toMap()["own"], true);
  panel->Pick(0);
  for (int i = 0; i < 27; ++i) EXPECT_EQ(panel->rows()->At<QObject>(i), first[i]) << i;
  EXPECT_EQ(panel->findChildren<LeaderboardEntry*>().size(), 47 + 3 + 2);
}

}  // namespace
