/*
 * Plays the daily calendar and the redeem codes as a guest would, by tapping, then checks the
 * server's record beside what the app shows. The calendar tests open the popup through the shared
 * queue with a counter waiting behind it, so a popup that keeps the queue, or gives it back too
 * early, is noticed. Claims and coin codes both end in the same reward panel, which one helper
 * steps through. State can also be written straight to the server; the test then waits until the
 * app has heard it before asking the app anything.
 */
#include "account/player/pelmora_player.h"
#include "economy/gifts/seven_days_login_popup.h"
#include "economy/redeem/redeem_panel.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "tests/journeys/account_fixture.h"

namespace {

constexpr qint64 kDayMs = 86'400'000;

// A guest at the home screen, with the seeded calendar and codes on the server.
class DailyGiftsJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Advance(3);
  }

  // A stat that the server has not written yet is no number and reads as 0, so a new guest's
  // claimed index can be compared with 0 without being seeded.
  qint64 Server(const char* stat) {
    const Json value = Own(QString("/ProfileStats/") + stat);
    return value.is_number() ? value.get<qint64>() : 0;
  }

  // Opens the calendar in its turn of the queue, with an action queued behind it that counts
  // how often the queue reaches it.
  SevenDaysLoginPopup& OpenCalendar() {
    auto* popup = LevelThreeParent::Get<SevenDaysLoginPopup>();
    // Three entries go in, in this order: one that gives up its turn at once, the calendar, and
    // the counter. The counter does not dequeue, so the queue rests there once it has been
    // reached.
    QueuingManager::Instance()->Enqueue({popup, [] { QueuingManager::Instance()->Dequeue(); }});
    SevenDaysLoginPopup::Enqueue();
    QueuingManager::Instance()->Enqueue({popup, [this] { ++reachedBehind; }});
    pilot->Until([&] { return popup->IsShowing(); }, "the calendar");
    pilot->Advance(0.6);
    return *popup;
  }

  // Serves a calendar claim and a redeemed code alike, so both must come up under the same
  // heading. The button is tapped only once the panel says it can continue.
  void CloseReward() {
    pilot->Until([] { return reveal().canContinue(); }, "the reward");
    EXPECT_EQ(reveal().heading(), Translation::Get("Daily_Gift_V2"));
    pilot->WaitAndTap("continueButton");
    pilot->Until([] { return !reveal().IsUp(); }, "the reward to close");
    pilot->Advance(0.5);
  }

  // Only for tests that went through OpenCalendar: without its counter in the queue, reachedBehind
  // stays 0 and the last check fails.
  void ExpectAllGivenBack() {
    EXPECT_FALSE(GenericPopUp::IsLoading());
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
    EXPECT_EQ(reachedBehind, 1) << "the queue moves on exactly once";
  }

  static NewGenericRewardsPanel& reveal() { return *NewGenericRewardsPanel::Instance(); }

  // Each test gets a fresh fixture, so the count starts at 0 without a reset.
  int reachedBehind = 0;
};

TEST_F(DailyGiftsJourney, TodaysGiftIsClaimedOnceAndTheQueueMovesOn) {
  const qint64 coins = Server("Coins");
  OpenCalendar();
  EXPECT_EQ(pilot->Text("RewardItems/RewardItem_0/DayText"), "TODAY");
  pilot->Tap("ClaimButton");
  CloseReward();
  EXPECT_EQ(Server("Coins"), coins + 300);
  // The tiles count from 0 and the claimed index from 1: claiming RewardItem_0 moves the index
  // from 0 to 1.
  EXPECT_EQ(Server("LastSevenDaysRewardClaimedIndex"), 1);
  EXPECT_FALSE(LevelThreeParent::Get<SevenDaysLoginPopup>()->IsShowing());
  ExpectAllGivenBack();
}

TEST_F(DailyGiftsJourney, AFailedClaimShowsTheBannerAndStillGivesTheQueueBack) {
  // Set before the calendar opens, so the claim meets the fault at the first tap. The index must
  // then stay at 0, while the queue still moves on.
  server.Admin({"fail", "ClaimSevenDaysRewardItems_V2", "500"});
  OpenCalendar();
  pilot->Tap("ClaimButton");
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  EXPECT_EQ(Server("LastSevenDaysRewardClaimedIndex"), 0);
  ExpectAllGivenBack();
}

TEST_F(DailyGiftsJourney, WithoutAVideoTheDoubleClaimSaysSoAndClosingGivesTheQueueBack) {
  OpenCalendar();
  pilot->Tap("ClaimButtonX2");
  pilot->Wait("SingleButton");
  EXPECT_EQ(pilot->Text("MessageText"), Translation::Get("WatchAd-NoAds-Message"));
  pilot->Tap("SingleButton");
  pilot->Advance(0.5);
  // Dismissing the message leaves the calendar open, so it must still hold the queue. Only closing
  // the calendar itself lets the counter be reached.
  EXPECT_EQ(reachedBehind, 0);
  BackManager::Back();
  pilot->Until([] { return !LevelThreeParent::Get<SevenDaysLoginPopup>()->IsShowing(); },
               "the calendar to close");
  EXPECT_EQ(Server("LastSevenDaysRewardClaimedIndex"), 0);
  ExpectAllGivenBack();
}

TEST_F(DailyGiftsJourney, ThePopupIsDueAgainADayAfterAClaim) {
  server.Admin({"set", Node("ProfileStats/Experience"), "1000"});
  // Values are sent as JSON text, so a string carries its own quotes inside the C++ ones.
  server.Admin({"set", Node("ProfileStats/SevenDaysRewardsId"), "\"welcome_week\""});
  server.Admin({"set", Node("ProfileStats/LastSevenDaysRewardClaimedIndex"), "2"});
  // Read once, so that both claim dates below are measured from the same moment.
  const qint64 now = JDateTime::NowTimestamp().value;
  const auto claimedAt = [&](qint64 at) {
    server.Admin({"set", Node("ProfileStats/LastSevenDaysRewardClaimedDate"),
                  "{\"value\":" + std::to_string(at) + "}"});
  };
  const qint64 halfADayAgo = now - kDayMs / 2;
  claimedAt(halfADayAgo);
  Hear([] { return PelmoraPlayer::Stats().LastSevenDaysRewardClaimedIndex == 2; }, "the push");
  Hear([] { return PelmoraPlayer::Stats().Level() > 1; }, "the level");
  // The date is written last, and a busy machine may bring it a push after the rest.
  const auto claimed = [] { return PelmoraPlayer::Stats().LastSevenDaysRewardClaimedDate.value; };
  Hear([&] { return claimed() == halfADayAgo; }, "the claim's date");
  // Meaningful only now that the level and the half-day-old date have both arrived; asked sooner,
  // the answer would rest on the stats from before the writes.
  EXPECT_FALSE(SevenDaysLoginPopup::IsDue());
  // A day and a minute back, 86,460,000 ms, so the case does not sit on the very edge of the day.
  claimedAt(now - kDayMs - 60'000);
  Hear([] { return SevenDaysLoginPopup::IsDue(); }, "the next day's gift");
}

// The side menu's entry, with a code right, used, and wrong.
TEST_F(DailyGiftsJourney, ACodeRedeemsOnceAndWrongOrUsedCodesSayWhy) {
  const qint64 coins = Server("Coins");
  auto* panel = LevelThreeParent::Get<RedeemPanel>();
  panel->Show();
  pilot->Until([&] { return panel->IsShowing(); }, "the redeem panel");
  pilot->Advance(0.6);
  Fill("RedeemText", "AHLAN");
  pilot->Tap("RedeemButton");
  CloseReward();
  EXPECT_EQ(Server("Coins"), coins + 1000);
  EXPECT_TRUE(panel->IsShowing());

  // The field still holds the code just redeemed, so this tap sends the same one again.
  pilot->Tap("RedeemButton");
  pilot->Until([&] { return pilot->Sees("FaliurePopUp"); }, "the used code's banner");
  EXPECT_TRUE(pilot->Text("FaliurePopUp").contains("Already used"));
  // The first banner has to leave before the next try, or the wait for the wrong code's banner
  // would be met by this one.
  pilot->Gone("FaliurePopUp");
  // The case of the letters counts: in small letters this is an unknown code, answered as wrong
  // and not as used.
  Fill("RedeemText", "ahlan");
  pilot->Tap("RedeemButton");
  pilot->Until([&] { return pilot->Sees("FaliurePopUp"); }, "the wrong code's banner");
  EXPECT_TRUE(pilot->Text("FaliurePopUp").contains("Wrong Code"));
  pilot->Gone("FaliurePopUp");
  EXPECT_EQ(Server("Coins"), coins + 1000);
  EXPECT_FALSE(GenericPopUp::IsLoading());
}

// A code that grants the season pass moves on to the pass, and what it grants after the pass is
// the player's too.
TEST_F(DailyGiftsJourney, ASeasonPassCodeClosesThePanelAndKeepsWhatFollowsThePass) {
  auto* panel = LevelThreeParent::Get<RedeemPanel>();
  panel->Show();
  pilot->Until([&] { return panel->IsShowing(); }, "the redeem panel");
  pilot->Advance(0.6);
  Fill("RedeemText", "LAMPNIGHTS");
  pilot->Tap("RedeemButton");
  // Nothing taps the panel shut: this code closes it by itself, where the coin code above leaves
  // it open.
  pilot->Until([&] { return !panel->IsShowing(); }, "the panel to close");
  pilot->Advance(1.5);
  EXPECT_FALSE(GenericPopUp::IsLoading());
  EXPECT_FALSE(reveal().IsUp());
  EXPECT_TRUE(PelmoraPlayer::Inventory().ContainsItem("Marble_CatEye_2"));
  const Json passes = Own("/ProfileStats/PurchasedSeasonPasses");
  ASSERT_TRUE(passes.is_array());
  EXPECT_EQ(passes.size(), 1u);
}

}  // namespace
