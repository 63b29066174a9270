/*
 * Plays out the end of a paid match and checks that its result, advert and gift are booked with
 * the server as often as they should be. SetUp starts the match and records the coins left after
 * the fee; the tests compare later balances with that figure. They make a named server function
 * fail, press the testing buttons in place of playing, and count the calls in the server's request
 * log.
 */
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "framework/text/translation.h"
#include "game/match_statics.h"
#include "kits/ads/desktop_ads.h"
#include "match_ui/gifts/in_game_gifts_panel.h"
#include "match_ui/overlays/match_overlays.h"
#include "menu/home/training_match.h"
#include "tests/journeys/account_fixture.h"
#include "tools/pilot/commands.h"

namespace {

// A guest in a match against bots at a paid table, as the first match of all is, with the fee paid.
class MatchResult : public AccountJourney {
 protected:
  // The order matters: the balance is read before the match starts, and paidUp only once the lower
  // one has arrived from the server. The testing panel is opened last, after checking that it is
  // not there by default.
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    const qint64 before = PelmoraPlayer::Stats().Coins;
    TrainingMatch::Start(
        MatchSetup::Onboarding(std::make_shared<Tier>(Catalogue::Current->Tiers.at(0))));
    Hear([&] { return PelmoraPlayer::Stats().Coins < before; }, "the fee");
    paidUp = PelmoraPlayer::Stats().Coins;
    pilot->Gone("BackgroundHolder");
    EXPECT_FALSE(pilot->Sees("TestingWin")) << "only a developer build may book a result at will";
    PilotCommand::Run(*pilot, "panel testing");
  }

  // Counts how often the name occurs in the log since the installation began, so a test compares
  // totals: 3 after the first tries, 4 after one retry.
  static qsizetype Calls(const char* function) {
    return FileText("host/requests.log").count(function);
  }

  qint64 paidUp = 0;
};

TEST_F(MatchResult, AWinIsTriedThreeTimesAndThenOnceForEachRetry) {
  server.Admin({"fail", "WinGame", "500"});
  pilot->WaitAndTap("TestingWin");
  pilot->Wait("RejectButton");
  EXPECT_EQ(Calls("WinGame"), 3);
  pilot->WaitAndTap("AcceptButton");
  pilot->Advance(2);
  EXPECT_EQ(Calls("WinGame"), 4);

  // Ends the failing, so the next retry is the one that succeeds.
  server.Admin({"fail", "WinGame", "0"});
  pilot->WaitAndTap("AcceptButton");
  pilot->Wait("NewEndScreen/Reward");
  pilot->Advance(3);
  const qint64 reward = MatchStatics::SelectedTier()->Reward;
  // The failed tries must not have paid anything. With 900 left after the fee and a reward of 200,
  // the server holds 1100 and the screen says +200.
  EXPECT_EQ(Own("/ProfileStats/Coins"), paidUp + reward);
  EXPECT_EQ(pilot->Text("Reward"), QString("+%1").arg(reward));
  EXPECT_EQ(pilot->Text("LevelFill"), PelmoraPlayer::Stats().LevelProgressText());
  EXPECT_FALSE(pilot->Sees("LoadingPanel"));
}

TEST_F(MatchResult, ALossThatCannotBeSavedEndsWithNothingGainedAndAWayOut) {
  server.Admin({"fail", "LoseGame", "500"});
  pilot->WaitAndTap("TestingLose");
  // Declines another try, which gives up saving the loss.
  pilot->WaitAndTap("RejectButton");
  pilot->Wait("NewEndScreen/ContinueButton");
  for (const char* gain : {"LevelFill", "WatchAdButton", "EnemyKills"}) {
    EXPECT_FALSE(pilot->Sees(gain)) << gain;
  }
  pilot->WaitAndTap("ContinueButton");
  AwaitMenu(*pilot);
  // The fee stays paid, and nothing more is taken or given.
  EXPECT_EQ(Own("/ProfileStats/Coins"), paidUp);
}

TEST_F(MatchResult, TheWinnersAdvertPaysOnceThroughTheRewardBox) {
  // Lets the desktop adverts have one to offer; the wait below allows 120 s for it.
  DesktopAds::script.fills = true;
  pilot->Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  pilot->WaitAndTap("TestingWin");
  pilot->WaitAndTap("NewEndScreen/WatchAdButton");
  pilot->WaitAndTap("AdFinish");
  pilot->Wait("RewardText");
  pilot->Advance(5);
  const qint64 won = paidUp + MatchStatics::SelectedTier()->Reward;
  // The size of the bonus is taken from the balance: with 900 after the fee, a reward of 200 and
  // 1150 on the server, it is 50.
  const qint64 bonus = Own("/ProfileStats/Coins").get<qint64>() - won;
  EXPECT_GT(bonus, 0);
  EXPECT_EQ(Calls("ClaimReward"), 1);
  EXPECT_FALSE(pilot->Sees("RewardText")) << "the box closes over the end screen";
  EXPECT_FALSE(pilot->Sees("WatchAdButton")) << "an advert pays once";
  EXPECT_FALSE(pilot->Sees("LoadingPanel"));
  pilot->WaitAndTap("NewEndScreen/ContinueButton");
  AwaitMenu(*pilot);
  // The client's own figure must agree with the server's once back in the menu.
  EXPECT_EQ(PelmoraPlayer::Stats().Coins, won + bonus);
}

TEST_F(MatchResult, AGiftThatTheServerRefusesForWantOfMoneyIsSaidAndReported) {
  server.Admin({"fail", "BuyItem", "218"});
  MatchOverlays::Instance()->giftsPanel()->Show();
  pilot->WaitAndTap("Tile_tomato");
  pilot->WaitAndTap("AcceptButton");
  pilot->Wait("SingleButton");
  // Compares just the beginning, as more text may follow the translated message.
  EXPECT_TRUE(
      pilot->Text("MessageText").startsWith(Translation::GetRaw("Insufficient-Money-Message")));
  // The report reaches the server on its own, after the popup is already up.
  Hear([] { return FileText("host/reports.jsonl").contains("Insufficient Money"); }, "the report");
  EXPECT_TRUE(FileText("host/reports.jsonl").contains("ItemId=Gift_Tomato_3"));
  pilot->Tap("SingleButton");
  EXPECT_FALSE(pilot->Sees("LoadingPanel"));
}

}  // namespace
