/*
 * Drives a mini-game lobby through a bare subclass, handing it user data directly and reading back
 * the texts, faces and button states that follow. SetUp seeds a config for "game" and waits for
 * the panel to settle, so the tests start from known entry limits. The play tests then go through
 * FreePlay, TicketPlay, SubmitMiniGame and EndGame. They watch the back lock and the covered
 * layer, which live outside the panel and must return to their starting state however a play ends.
 */
#include "backend/firebase_database_client.h"
#include "engine/clock.h"
#include "framework/panels/back_manager.h"
#include "minigames/mini_game_panel_base.h"
#include "minigames/pelmora_mini_games_manager.h"
#include "tests/minigames/mini_games_fixture.h"

using namespace Pelmora::MiniGames;

namespace {

// A lobby whose game is a plain component, ended by hand.
class TestPanel : public BasicMiniGamePanel {
 public:
  void SubmitMiniGame(const nlohmann::ordered_json& data) override {
    // The callback both counts and ends the game, so submitted tells a submission that went
    // through from a play that ended by failure; IsPlaying is false after either.
    Submit(data, {this, [this] {
                    submitted++;
                    EndGame();
                  }});
  }
  void StartGame(bool isFree) override {
    // One entry is added per started play, so a refused play shows as an unchanged list.
    started << (isFree ? "free" : "ticket");
    ShowGame(Add<Component>());
  }
  QStringList started;
  int submitted = 0;
};

class MiniGamePanel : public MiniGamesTest {
 protected:
  void SetUp() override {
    MiniGamesTest::SetUp();
    // These limits are the right-hand numbers in the counters below: "2/3" for free entries, "1/2"
    // for rewarded ones.
    Set("MiniGames/Configs/game", R"({"max_free_entries": 3, "max_rewarded_entries": 2})");
    panel_ = scene().Add<TestPanel>();
    panel_->Init("game");
    // Stopping on a failure as well spares the test from waiting out the whole time limit.
    ASSERT_TRUE(RunUntil([&] { return panel_->loaded() || panel_->failed(); }));
  }
  static BasicMiniGameUserData Data(const QString& json) {
    return FromJsonText<BasicMiniGameUserData>(json).value();
  }
  // Builds a reset time relative to the present: In(3600'000) is an hour ahead and still to come,
  // In(-60'000) passed a minute ago.
  static QString In(qint64 ms) { return QString(R"({"value": %1})").arg(Clock::UnixMs() + ms); }
  TestPanel* panel_ = nullptr;
};

TEST_F(MiniGamePanel, TheCountersShowOnlyWhileTheirEntryCanPay) {
  struct Case {
    QString data;
    QString free, ad;
    bool adFace, enabled, timer;
  };
  const qint64 hour = 3600'000;
  // The rows run in order on one panel and lean on each other, because a counter is not rewritten
  // while its entry cannot pay. The second row has no free entry left yet still expects the first
  // row's "2/3". The third has a refill time in the past, so it counts as full, "3/3", and that
  // text then stays through the last two rows.
  for (const Case& c : std::vector<Case>{
           {R"({"free_entry": {"available": 2, "reset": )" + In(hour) + "}}", "2/3", "", false,
            true, false},
           {R"({"free_entry": {"available": 0, "reset": )" + In(hour) +
                R"(}, "rewarded_entry": {"available": 1, "reset": )" + In(hour) + "}}",
            "2/3", "1/2", true, true, true},
           {R"({"free_entry": {"available": 0, "reset": )" + In(-60'000) + "}}", "3/3", "1/2",
            false, true, false},
           {R"({"free_entry": {"available": 0, "reset": )" + In(hour) +
                R"(}, "rewarded_entry": {"available": 0, "reset": )" + In(hour) + "}}",
            "3/3", "1/2", false, false, true},
           {"{}", "3/3", "1/2", false, false, true}}) {
    panel_->RefreshUserData("game", Data(c.data));
    EXPECT_EQ(panel_->freeEntryText(), c.free) << c.data.toStdString();
    EXPECT_EQ(panel_->rewardAdEntryText(), c.ad) << c.data.toStdString();
    EXPECT_EQ(panel_->rewardAdObjectShown(), c.adFace) << c.data.toStdString();
    EXPECT_EQ(panel_->freeObjectShown(), !c.adFace) << c.data.toStdString();
    EXPECT_EQ(panel_->freePlayEnabled(), c.enabled) << c.data.toStdString();
    EXPECT_EQ(panel_->freeEntryTimerShown(), c.timer) << c.data.toStdString();
  }
  // Nine tickets under another id must change nothing, so the count is still the one left by the
  // last row.
  panel_->RefreshUserData("other", Data(R"({"tickets": 9})"));
  EXPECT_EQ(panel_->ticketCountText(), "0/1") << "another game's data";
  EXPECT_EQ(panel_->ticketCountColor(), QColor(Qt::red));
  panel_->RefreshUserData("game", Data(R"({"tickets": 3})"));
  EXPECT_EQ(panel_->ticketCountText(), "3/1");
  EXPECT_EQ(panel_->ticketCountColor(), QColor(Qt::white));
}

TEST_F(MiniGamePanel, TheFreeButtonWakesWhenTheRefillComes) {
  // No further data arrives after this, so the panel itself has to notice that the two seconds
  // have passed.
  panel_->RefreshUserData("game",
                          Data(R"({"free_entry": {"available": 0, "reset": )" + In(2000) + "}}"));
  EXPECT_FALSE(panel_->freePlayEnabled());
  RunFor(3);
  EXPECT_TRUE(panel_->freePlayEnabled());
}

TEST_F(MiniGamePanel, APlayIsPaidFreeFirstThenByTicketAndHoldsTheBackLockUntilItEnds) {
  panel_->RefreshUserData("game", Data(R"({"free_entry": {"available": 1, "reset": )" +
                                       In(3600'000) + R"(}, "tickets": 2})"));
  // The lock is a count shared by the whole app, so the test compares against its value here and
  // not against zero.
  const int before = BackManager::CanBackLocker();
  panel_->FreePlay();
  EXPECT_EQ(panel_->started, QStringList{"free"});
  EXPECT_EQ(panel_->CurrentPlayType(), PlayType::Free);
  EXPECT_EQ(BackManager::CanBackLocker(), before + 1);
  EXPECT_EQ(Screen::CoveredBelow(), Layer::Section);
  EXPECT_FALSE(panel_->canvas());
  panel_->TicketPlay();
  EXPECT_EQ(panel_->started, QStringList{"free"}) << "one play at a time";
  panel_->EndGame();
  EXPECT_EQ(BackManager::CanBackLocker(), before);
  EXPECT_EQ(Screen::CoveredBelow(), std::nullopt);
  EXPECT_TRUE(panel_->canvas());
  EXPECT_EQ(panel_->CurrentGame(), nullptr);
  // A second EndGame finds no play to end; giving the lock back again would leave the count at
  // before - 1.
  panel_->EndGame();
  EXPECT_EQ(BackManager::CanBackLocker(), before) << "the lock is given back once";

  panel_->TicketPlay();
  EXPECT_EQ(panel_->CurrentPlayType(), PlayType::Ticket);
  // Destroying the panel mid-play skips EndGame, so the teardown has to release the lock and the
  // covered layer itself.
  panel_->Destroy();
  RunFor(0.1);
  EXPECT_EQ(BackManager::CanBackLocker(), before) << "a lobby closed under its game";
  EXPECT_EQ(Screen::CoveredBelow(), std::nullopt);
}

TEST_F(MiniGamePanel, AFailedSubmissionBringsTheLobbyBackAndSaysSo) {
  panel_->RefreshUserData("game", Data(R"({"tickets": 2})"));
  panel_->TicketPlay();
  Script("MiniGamesSubmitMiniGame", 500, "broken");
  panel_->SubmitMiniGame({{"score", 3}});
  // The success callback, which calls EndGame, does not run here, so the panel has to end the play
  // on its own when the server answers 500.
  ASSERT_TRUE(RunUntil([&] { return !panel_->IsPlaying(); }));
  EXPECT_EQ(panel_->submitted, 0);
  EXPECT_EQ(Screen::CoveredBelow(), std::nullopt);
}

}  // namespace
