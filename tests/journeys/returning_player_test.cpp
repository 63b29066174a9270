#include <gtest/gtest.h>

#include "account/screens/linked_accounts_popup.h"
#include "account/sign_in/authentication.h"
#include "app/game_statics.h"
#include "economy/gifts/seven_days_login_popup.h"
#include "economy/purchases/purchaser.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "engine/clock.h"
#include "engine/stored_settings.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/popups/pop_up_layers.h"
#include "kits/cloud/auth_kit.h"
#include "kits/store/desktop_store.h"
#include "menu/daily_gift/daily_gift_panel.h"
#include "menu/home/home_panel.h"
#include "menu/rate_us/rate_us_popup.h"
#include "store/churn/churn_panel.h"
#include "store/season_pass/season_pass_purchase.h"
#include "tests/journeys/account_fixture.h"

namespace {

constexpr qint64 kDay = 86'400'000;
constexpr int kLevelFive = 900;

// Stands for the churn offer's panel, and counts its openings.
// A guest who keeps coming back to the menu over several days of the server's clock, and a list
// of the popups that the menu shows them, in the order it shows them.
class StartUpPromptsJourney : public AccountJourney {
 protected:
  struct Seen {
    QString popup;
    double at;  // Seconds after the menu started.
  };

  void SetUp() override {
    passBySeason = passByDailyBox = false;
    PassBySeasonOnSignIn = PassByDailyBoxOnSignIn = false;
    // Its days are the server's: none begins while a menu is on its way.
    StartAt(QTime(12, 0));
    // The prompts of the account, without the mini-games' info, which has a journey of its own.
    server.Admin({"set", "MiniGames/Definitions", "null"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Advance(4);
    server.Admin({"set", Node("ProfileStats/Experience"), std::to_string(kLevelFive)});
    server.Admin({"set", Node("ProfileStats/LastClaimedLevelReward"), "5"});
    Hear([] { return PelmoraPlayer::Stats().Level() == 5; }, "the level");
    Hear([] { return PelmoraPlayer::Stats().LastClaimedLevelReward == 5; }, "the claimed level");
    // A player who has taken a reward of the season's track is offered the pass, not its news.
    server.Admin({"set", Node("MissionsStats/SeasonPass"),
                  R"({"Id": "season_1", "ClaimedNormalRewardLevels": [1]})"});
    Hear([] { return PelmoraPlayer::LocalPlayer().MissionsStats.SeasonPass.has_value(); },
         "the season's progress");
  }
  void TearDown() override {
    DesktopStore::script = {};
    AccountJourney::TearDown();
  }

  // The server's clock and this device's move on a day, a little more than a gift's wait.
  void NextDay() {
    ++serverDaysAhead;
    Clock::SetUnixMs(Clock::UnixMs() + kDay + 60'000);
  }

  static QStringList Up() {
    QStringList up;
    if (LevelThreeParent::Get<RateUsPopup>()->IsShowing()) up << "rate us";
    if (LevelThreeParent::Get<SevenDaysLoginPopup>()->IsShowing()) up << "seven days";
    if (LevelThreeParent::Get<LinkedAccountsPopup>()->IsShowing()) up << "link account";
    if (LevelThreeParent::Get<SeasonPassPurchase>()->IsShowing()) up << "season pass";
    if (NewGenericRewardsPanel::Instance()->IsUp()) up << "reward";
    if (LevelTwoParent::Get<DailyGiftPanel>()->IsShowing()) up << "daily box";
    return up;
  }

  // Steps the menu until a popup is up, for at most `seconds`.
  std::optional<Seen> NextPopup(double seconds = 6) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
      const QStringList up = Up();
      if (!up.isEmpty()) {
        EXPECT_EQ(up.size(), 1) << up.join(", ").toStdString();
        return Seen{up.front(), Clock::Time() - startedAt};
      }
      pilot->Advance(0.1);
    }
    return std::nullopt;
  }

  // Closes it by its button, or with `byBackground` by a tap beside it where it has one.
  void Close(const QString& popup, bool byBackground) {
    pilot->Advance(0.6);
    if (popup == "seven days") {
      pilot->Tap("ClaimButton");
      pilot->Until([] { return NewGenericRewardsPanel::Instance()->IsUp(); }, "the gift");
      PassTheReveal();
    } else if (popup == "reward") {
      PassTheReveal();
    } else if (popup == "daily box") {
      pilot->Back();
    } else if (byBackground) {
      pilot->Tap(QPointF(20, 120));
    } else if (popup == "rate us") {
      pilot->Tap("LaterButton");
    } else if (popup == "season pass") {
      pilot->Tap("CloseButton");
    } else {
      pilot->Back();
    }
    pilot->Until([&] { return !Up().contains(popup); }, popup + " to close");
  }

  void PassTheReveal() {
    auto& panel = *NewGenericRewardsPanel::Instance();
    while (panel.IsUp()) {
      pilot->Until([&] { return panel.canContinue() || !panel.IsUp(); }, "the next stage");
      if (panel.IsUp()) pilot->Tap("continueButton");
      pilot->Advance(0.5);
    }
  }

  // Goes back to the menu, and closes each popup as it comes, by turns by its button and by a
  // tap beside it. Answers what came.
  QStringList ReturnToMenu() {
    Scenes::Load(SceneId::Main);
    startedAt = Clock::Time();
    QStringList came;
    while (const std::optional<Seen> seen = NextPopup()) {
      EXPECT_GE(seen->at, 2.5) << seen->popup.toStdString();
      // The first comes in its step's time, not behind anything that stalls.
      if (came.isEmpty()) EXPECT_LT(seen->at, 3.3) << seen->popup.toStdString();
      came << seen->popup;
      Close(seen->popup, came.size() % 2 == 0);
    }
    EXPECT_FALSE(QueuingManager::Instance()->IsShowing()) << "the queue is free";
    EXPECT_EQ(QueuingManager::Instance()->Count(), 0);
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
    EXPECT_FALSE(GenericPopUp::IsLoading());
    return came;
  }

  qint64 ClaimedDays() { return Own("ProfileStats/LastSevenDaysRewardClaimedIndex"); }

  double startedAt = 0;
};

TEST_F(StartUpPromptsJourney, AReturningPlayerSeesEachPromptInItsTurnAndTheGiftOnceADay) {
  // This player does not look likely to leave: the churn gift has journeys of its own.
  server.Admin({"set", Node("ProfileStats/ChurnData"),
                R"({"Dum_Date": "2026-01-01", "TOTAL": 9, "percentage": 25})"});
  Hear([] { return !PelmoraPlayer::Stats().ChurnData.Dum_Date.isEmpty(); }, "the churn data");
  // The first return of the run: today's gift, then the pass, which is offered once a run.
  EXPECT_EQ(ReturnToMenu(), (QStringList{"seven days", "season pass"}));
  EXPECT_EQ(ClaimedDays(), 1);
  EXPECT_EQ(ReturnToMenu(), QStringList{}) << "the same day again";

  // A day on, after a won match, with the app opened often enough: the rating request leads, then
  // the day's gift, then the daily box, which waits for the player's second day.
  NextDay();
  StoredSettings::SetInt("APP_OPENED_COUNT", 12);
  GameStatics::SetDidWinGame(true);
  EXPECT_EQ(ReturnToMenu(), (QStringList{"rate us", "seven days", "daily box"}));
  EXPECT_EQ(ClaimedDays(), 2);
  EXPECT_EQ(GameStatics::APP_OPENED_COUNT(), 13) << "counted as the popup opened";

  // Another day, with enough games played as a guest for the link prompt.
  NextDay();
  StoredSettings::SetInt("Guest_Game_Count", 3);
  EXPECT_EQ(ReturnToMenu(), (QStringList{"seven days", "daily box", "link account"}));
  EXPECT_EQ(ClaimedDays(), 3);
  EXPECT_EQ(ReturnToMenu(), QStringList{});

  NextDay();
  EXPECT_EQ(ReturnToMenu(), (QStringList{"seven days", "daily box"}));
  EXPECT_EQ(ClaimedDays(), 4);
}

TEST_F(StartUpPromptsJourney, AnOrderPaidMeanwhileIsHandedOverAndItsBundleRevealedInTurn) {
  ReturnToMenu();
  pilot->Until([] { return Purchaser::Instance()->IsInitialized(); }, "the product list");
  DesktopStore::script.answer = StoreScript::Answer::Later;
  Purchaser::Instance()->PurchaseProduct("pelmora_bundle_monthly",
                                         {.product_id = "pelmora_bundle_monthly",
                                          .bundle_id = "monthly_treasure",
                                          .category = PurchaseCategory::Bundle});
  pilot->Advance(1);
  pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the deferred payment");
  const Json orders = Stored("Private/StoreOrders");
  ASSERT_EQ(orders.size(), 1);
  server.Admin({"store-settle", orders.begin().key(), "paid"});
  ASSERT_TRUE(Purchaser::Instance()->AnyPendingPurchases());

  const qint64 gems = Own("ProfileStats/Gems");
  const QStringList came = ReturnToMenu();
  ASSERT_FALSE(came.isEmpty());
  EXPECT_EQ(came.front(), "reward") << "the bundle's reveal, behind the hand-over";
  EXPECT_GT(qint64(Own("ProfileStats/Gems")), gems);
  EXPECT_FALSE(Purchaser::Instance()->AnyPendingPurchases());
}

// The offer's tests, each from the profile's record or, without one, from the server's reply.
TEST_F(StartUpPromptsJourney, TheChurnOfferGoesOnlyToYoungAccountsInTheMiddleBand) {
  ReturnToMenu();
  ChurnPanel* offer = ChurnPanel::Instance();
  const qint64 created = Authentication::ActiveFirebaseUser()->createdAt;
  const qint64 now = Clock::UnixMs();
  const JDateTime lastClaim = PelmoraPlayer::Stats().LastChurnClaimedDate;
  // An age of -1 means the account's real one; a reply of -1, a failed call.
  const struct {
    qint64 age;
    int recorded;  // 0: no record, so the server is asked.
    int replied;
    bool claimable;
    bool offered;
  } cases[] = {
      {0, 40, 0, true, true},
      {863'999'999, 70, 0, true, true},
      {864'000'000, 50, 0, true, false},
      {-60'000, 50, 0, true, false},
      {kDay, 39, 0, true, false},
      {kDay, 71, 0, true, false},
      {kDay, 50, 0, false, false},
      {-1, 0, 40, true, true},
      {-1, 0, 71, true, false},
      {-1, 0, -1, true, false},
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.age) + ", " + std::to_string(c.recorded) + ", " +
                             std::to_string(c.replied);
    Clock::SetUnixMs(c.age == -1 ? now : created + c.age);
    ProfileStats& stats = PelmoraPlayer::Stats();
    stats.ChurnData = {.Dum_Date = c.recorded ? "2026-12-01" : "", .percentage = c.recorded};
    stats.FirstChurnClaimedDate = c.claimable ? JDateTime() : JDateTime(Clock::UnixMs() - 60'000);
    stats.LastChurnClaimedDate = c.claimable ? lastClaim : stats.FirstChurnClaimedDate;
    if (c.replied > 0) {
      server.Admin({"fail", "GetChurnData", "200",
                    R"({"Dum_Date": "2026-12-01", "TOTAL": 3, "percentage": )" +
                        std::to_string(c.replied) + "}"});
    } else if (c.replied < 0) {
      server.Admin({"fail", "GetChurnData", "500"});
    }
    LevelOneParent::Get<HomePanel>()->ShowChurnPanel();
    pilot->Advance(1);
    EXPECT_EQ(offer->IsUp(), c.offered) << what;
    EXPECT_EQ(QueuingManager::Instance()->IsShowing(), c.offered) << what;
    if (c.offered) GenericPopUp::HideGenericReward();
    EXPECT_FALSE(QueuingManager::Instance()->IsShowing()) << what;
    EXPECT_EQ(PelmoraPlayer::Stats().ChurnData.percentage, c.recorded) << "a reply is not kept";
  }
  Clock::SetUnixMs(now);
}

}  // namespace
