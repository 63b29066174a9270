/*
 * Runs the moonshot panel against the test cloud: a config is stored, the panel loads it, and the
 * game tests hand it user data before they start a game. A running game holds the Back lock and
 * covers the screen below, and its end releases both. Submissions meet scripted server replies,
 * which decide whether another game follows.
 */
#include "backend/firebase_database_client.h"
#include "framework/panels/back_manager.h"
#include "minigames/mini_game_templates.h"
#include "minigames/moonshot/game_manager.h"
#include "minigames/moonshot/mini_game_panel.h"
#include "minigames/pelmora_mini_games_manager.h"
#include "tests/cloud/cloud_fixture.h"

using namespace Pelmora::MiniGames;

namespace {

class FlickPanel : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    FirebaseDatabaseClient::SetCanUseFirebaseSDK(true);
    FirebaseDatabaseClient::SetCanUseFirebaseRequests(false);
    // Drops what an earlier test left in the static manager. The config further down is stored
    // before Init, so that the panel finds it when it loads.
    PelmoraMiniGamesManager::ForgetAll();
    MiniGameTemplates::Register<moonshot::GameManager>("minigames/moonshot/game");
    server_->Admin({"set", "MiniGames/Configs/moonshot", R"({"max_free_entries": 3})"});
    panel_ = scene().Add<moonshot::MiniGamePanel>();
    panel_->Init("moonshot");
    ASSERT_TRUE(RunUntil([&] { return panel_->loaded() || panel_->failed(); }));
  }
  // Null while no game runs, and also if the game is of another type.
  moonshot::GameManager* Game() const {
    return qobject_cast<moonshot::GameManager*>(panel_->CurrentGame());
  }
  void Data(const QString& json) {
    panel_->RefreshUserData("moonshot", FromJsonText<BasicMiniGameUserData>(json).value());
  }

  moonshot::MiniGamePanel* panel_ = nullptr;
};

TEST_F(FlickPanel, AGameStartsFromTheStoredLevelAndALevelThatIsNoneStartsFromTheFirst) {
  struct Case {
    QString data;
    int level;
    int tickets;
  };
  // A level that is missing, not a number or negative becomes 0, and missing tickets count as
  // none. A paid start takes its ticket at once, so 2 stored leaves 1.
  for (const Case& test :
       std::vector<Case>{{R"({"tickets": 2, "extra_data": {"level": 7}})", 7, 2},
                         {R"({"tickets": 2, "extra_data": {}})", 0, 2},
                         {R"({"tickets": 1, "extra_data": {"level": "x"}})", 0, 1},
                         {R"({"extra_data": {"level": -4}})", 0, 0}}) {
    SCOPED_TRACE(test.data.toStdString());
    Data(test.data);
    const int locks = BackManager::CanBackLocker();
    panel_->StartGame(false);
    ASSERT_TRUE(Game());
    EXPECT_EQ(Game()->startingLevel, test.level);
    EXPECT_EQ(Game()->TicketCount(), test.tickets - 1);
    EXPECT_EQ(BackManager::CanBackLocker(), locks + 1) << "Back holds while the game runs";
    EXPECT_EQ(Screen::CoveredBelow(), Layer::Section);
    panel_->EndGame();
    EXPECT_EQ(BackManager::CanBackLocker(), locks);
  }
}

TEST_F(FlickPanel, PlayingAgainStartsAPaidGameAndAFailedSubmissionEndsIt) {
  Data(R"({"tickets": 3, "extra_data": {"level": 2}})");
  panel_->StartGame(true);
  ASSERT_TRUE(Game());
  EXPECT_TRUE(Game()->isFreeEntry);
  // The reply is scripted before the submission that needs it. On success, asking to play again
  // brings a paid game although the first was free.
  Script("MiniGamesSubmitMiniGame", 200, "{}");
  Game()->SubmitMiniGame(true);
  ASSERT_TRUE(RunUntil([&] { return Game() && !Game()->isFreeEntry; }));
  EXPECT_TRUE(panel_->IsPlaying());

  Script("MiniGamesSubmitMiniGame", 500, "broken");
  Game()->SubmitMiniGame(false);
  ASSERT_TRUE(RunUntil([&] { return !panel_->IsPlaying(); }));
  EXPECT_EQ(panel_->CurrentGame(), nullptr);
  EXPECT_EQ(Screen::CoveredBelow(), std::nullopt);
}

TEST_F(FlickPanel, TheWaysToPlaySitLowerOnATallPhoneThanOnASquatScreen) {
  panel_->mobilePositionY = 40;
  panel_->iPadPositionY = 4;
  panel_->PlaceHolder({400, 800});
  EXPECT_EQ(panel_->screenRelativeHolder(), QPointF(0, 40));
  // 720 / 400 is exactly 1.8 and takes the iPad position, while 800 / 400 = 2 takes the phone's.
  panel_->PlaceHolder({400, 720});
  EXPECT_EQ(panel_->screenRelativeHolder(), QPointF(0, 4)) << "1.8 exactly is not a phone's";
}

}  // namespace
