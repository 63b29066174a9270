#include "engine/scenes.h"
#include "engine/stored_settings.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "menu/daily_gift/daily_gift_panel.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A guest who played here yesterday, back at the menu with the day's box ready.
class DailyBoxJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    passByDailyBox = PassByDailyBoxOnSignIn = false;
    StartAt(QTime(12, 0));
    SignInAsGuest(Launch(), "Sami");
    pilot->Advance(3);
    StoredSettings::SetString("DailyGiftOfferedDay", "2000-01-01");
  }

  qint64 Coins() { return Own("/ProfileStats/Coins").get<qint64>(); }
  static DailyGiftPanel& panel() { return *LevelTwoParent::Get<DailyGiftPanel>(); }

  void OpenTheMenu() {
    Scenes::Load(SceneId::Main);
    pilot->Advance(4);
  }
};

TEST_F(DailyBoxJourney, TheBoxIsOfferedOnceADayAndItsCoinsArePaidOnce) {
  const qint64 coins = Coins();
  OpenTheMenu();
  ASSERT_TRUE(panel().IsShowing()) << "offered among the start-up popups";
  pilot->Until([] { return panel().claimInteractable(); }, "the ready box");
  pilot->Tap("ClaimButton");
  pilot->Until([] { return panel().coinsShown(); }, "the coins");
  pilot->Until([] { return !panel().blackShown(); }, "the overlay to close");
  const qint64 paid = Coins() - coins;
  EXPECT_GE(paid, 300);
  EXPECT_LE(paid, 600);
  // The claim's time comes with the profile that the server sends after it, in its own time.
  pilot->Until([] { return !DailyGiftPanel::IsReadyToClaim(); }, "the profile's claim time");
  EXPECT_FALSE(panel().claimInteractable());
  EXPECT_TRUE(panel().countDownShown());

  pilot->Back();
  pilot->Advance(1);
  EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  // The same day again: not offered, and a claim would be refused.
  OpenTheMenu();
  EXPECT_FALSE(panel().IsShowing());
  EXPECT_EQ(Coins(), coins + paid);
}

TEST_F(DailyBoxJourney, AFailedClaimKeepsTheBoxReady) {
  server.Admin({"fail", "ClaimReward", "500"});
  const qint64 coins = Coins();
  OpenTheMenu();
  pilot->Until([] { return panel().claimInteractable(); }, "the ready box");
  pilot->Tap("ClaimButton");
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  EXPECT_TRUE(panel().claimInteractable());
  EXPECT_EQ(Coins(), coins);
}

// A journey's clock runs ahead of the wall's, and may pass midnight between two menus: the new
// day's box then comes to a journey that asks for it, and passes the others by.
class PastMidnight : public AccountJourney, public testing::WithParamInterface<bool> {};

TEST_P(PastMidnight, TheNewDaysBoxComesOnlyToAJourneyThatAsksForIt) {
  const bool asked = GetParam();
  server.Admin({"config", "EnableOnboardingV2", "false"});
  passByDailyBox = PassByDailyBoxOnSignIn = !asked;
  StartAt(QTime(23, 59));
  SignInAsGuest(Launch(), "Sami");
  pilot->Advance(4);
  ASSERT_FALSE(LevelTwoParent::Get<DailyGiftPanel>()->IsShowing()) << "the first day's menu";
  pilot->Until([] { return JDateTime::NowTimestamp().ToLocal().time() < QTime(12, 0); }, "midnight",
               90);
  Scenes::Load(SceneId::Main);
  pilot->Advance(4);
  EXPECT_EQ(LevelTwoParent::Get<DailyGiftPanel>()->IsShowing(), asked);
}

INSTANTIATE_TEST_SUITE_P(Journey, PastMidnight, testing::Values(false, true),
                         [](const auto& run) { return run.param ? "Asked" : "PassedBy"; });

}  // namespace
