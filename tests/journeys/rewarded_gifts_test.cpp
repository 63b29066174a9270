/*
 * Claims a guest's free gifts against the local server: the first at once, the next after an
 * advert, and the box at the end of the row. A tap on a button leads to the claim and then to the
 * shared reveal, which has to be tapped to its end before the popup is used again. Results are
 * read from the server's record, while `Row` also waits for the player's local copy to catch up
 * before a test goes on.
 */
#include "economy/rewarded_gifts/rewarded_gifts.h"

#include "account/player/pelmora_player.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "kits/ads/desktop_ads.h"
#include "tests/journeys/account_fixture.h"

namespace {

constexpr qint64 kHourMs = 3'600'000;

// A guest at the home screen with the free gifts open, against the seeded row of five gifts.
class RewardedGiftsJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Advance(3);
  }

  qint64 Server(const char* stat) {
    const Json value = Own(QString("/ProfileStats/") + stat);
    return value.is_number() ? value.get<qint64>() : 0;
  }

  RewardedGifts& Open() {
    gifts().Present();
    pilot->Until([&] { return gifts().IsShowing(); }, "the free gifts");
    pilot->Advance(0.6);
    return gifts();
  }

  static RewardedButton& Button(int index) {
    return *gifts().claimButtons()->At<RewardedButton>(index);
  }
  // `index` counts from 0: 0 to 4 are the five gifts and 5 is the box.
  void Tap(int index) {
    pilot->Tap("ClaimButtons/ClaimButton_" + QString::number(index) + "/Button");
  }

  // Taps through the reveal to its end, and gives the headings it showed.
  QStringList Reveal() {
    QStringList headings;
    pilot->Until([] { return reveal().IsUp(); }, "the reveal", 20);
    // The wait ends both on a stage that can continue and on a closed panel, so the check after it
    // tells them apart; the break is the loop's only way out.
    for (;;) {
      pilot->Until([] { return reveal().canContinue() || !reveal().IsUp(); }, "the next stage", 20);
      if (!reveal().IsUp()) break;
      headings << reveal().heading();
      pilot->WaitAndTap("continueButton");
    }
    pilot->Advance(1);
    return headings;
  }
  // `value(0)` gives an empty string for an empty list, so a reveal without stages fails the
  // comparison instead of reading out of range. Later headings are not compared.
  void CloseReward(const QString& title) { EXPECT_EQ(Reveal().value(0), title); }
  void AdvertReady() {
    DesktopAds::script.fills = true;
    pilot->Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  }

  // Puts the server's row at `claimed`, its day begun `ago` milliseconds back.
  void Row(int claimed, qint64 ago) {
    // Taken once, because the wait below looks for exactly the number that was written.
    const qint64 time = JDateTime::NowTimestamp().value - ago;
    server.Admin({"set", Node("ProfileStats/LastGiftIndex"), std::to_string(claimed)});
    server.Admin(
        {"set", Node("ProfileStats/LastGiftTime"), "{\"value\":" + std::to_string(time) + "}"});
    // Both writes must have arrived: the index alone may already stand where it is set.
    Hear(
        [claimed, time] {
          return PelmoraPlayer::Stats().LastGiftIndex == claimed &&
                 PelmoraPlayer::Stats().LastGiftTime.value == time;
        },
        "the row");
  }

  static RewardedGifts& gifts() { return *LevelThreeParent::Get<RewardedGifts>(); }
  static NewGenericRewardsPanel& reveal() { return *NewGenericRewardsPanel::Instance(); }
};

TEST_F(RewardedGiftsJourney, TheRowIsClaimedInOrderTheFirstFreeTheNextAfterAnAdvert) {
  const qint64 coins = Server("Coins");
  Open();
  EXPECT_TRUE(Button(0).interactable());
  EXPECT_FALSE(Button(1).interactable());
  // The first gift takes neither an advert nor the veil.
  Tap(0);
  EXPECT_FALSE(GenericPopUp::IsLoading());
  CloseReward(Translation::Get("Daily_Gift_V2"));
  EXPECT_EQ(Server("Coins"), coins + 200);
  EXPECT_EQ(Server("LastGiftIndex"), 0);
  AdvertReady();
  pilot->Until([] { return !Button(0).buttonShown() && Button(1).interactable(); }, "gift 2");
  EXPECT_TRUE(gifts().IsShowing());

  Tap(1);
  pilot->WaitAndTap("AdFinish");
  CloseReward(Translation::Get("Daily_Gift_V2"));
  // 200 from the first gift and 400 from the second.
  EXPECT_EQ(Server("Coins"), coins + 600);
  EXPECT_EQ(Server("LastGiftIndex"), 1);
  EXPECT_FALSE(GenericPopUp::IsLoading());
}

TEST_F(RewardedGiftsJourney, AnAdvertStoppedEarlyClaimsNothing) {
  // With index 0 already claimed, the second gift is the one on offer and the first need not be
  // played through.
  Row(0, kHourMs);
  AdvertReady();
  Open();
  Tap(1);
  pilot->WaitAndTap("AdSkip");
  pilot->Wait("SingleButton");
  EXPECT_EQ(pilot->Text("MessageText"), Translation::Get("WatchAd-Failed-Message"));
  pilot->Tap("SingleButton");
  pilot->Advance(0.5);
  EXPECT_FALSE(GenericPopUp::IsLoading());
  EXPECT_EQ(Server("LastGiftIndex"), 0);
}

TEST_F(RewardedGiftsJourney, TheBoxEndsTheRowAndTheCountdownRunsToTheNextDay) {
  Row(4, kHourMs);
  Open();
  Tap(5);
  EXPECT_FALSE(Reveal().isEmpty());
  EXPECT_EQ(Server("LastGiftIndex"), 5);
  pilot->Until([] { return gifts().timerShown(); }, "the countdown");
  for (int index = 0; index < 6; ++index) EXPECT_FALSE(Button(index).buttonShown()) << index;
  EXPECT_TRUE(gifts().TimerRunning());
  // The row's day began an hour ago, so 24 hours less that hour and the moments since leave 22h
  // 59m; the prefix accepts 50 to 59 minutes. Had the box's claim restarted the day, this would
  // read 23h.
  EXPECT_TRUE(gifts().timerText().startsWith("0d 22h 5")) << gifts().timerText().toStdString();
  // Further updates keep one countdown, and a new day ends it.
  for (int again = 0; again < 3; ++again) gifts().UpdateButtons();
  EXPECT_TRUE(gifts().TimerRunning());
  // 25 hours are more than a day, so the row starts over at its first gift. The test does not call
  // UpdateButtons here: the open popup must notice the new day by itself.
  Row(5, 25 * kHourMs);
  pilot->Advance(1.5);
  EXPECT_FALSE(gifts().timerShown());
  EXPECT_FALSE(gifts().TimerRunning());
  EXPECT_TRUE(Button(0).interactable());
  BackManager::Back();
  pilot->Until([] { return !gifts().IsShowing(); }, "the popup to close");
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
}

TEST_F(RewardedGiftsJourney, AFailedClaimShowsTheBannerAndLiftsTheVeil) {
  server.Admin({"fail", "ClaimRewardItems", "500"});
  const qint64 before = Server("LastGiftTime");
  Open();
  Tap(0);
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  EXPECT_FALSE(GenericPopUp::IsLoading());
  // The claim time has not moved and the first button is live, so the player can try again.
  EXPECT_EQ(Server("LastGiftTime"), before);
  EXPECT_TRUE(Button(0).interactable());
}

}  // namespace
