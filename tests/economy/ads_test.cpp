/*
 * Runs the advert logic of Ads on a simulated kit, DesktopAds, whose static script says whether
 * adverts fill, fail, throw or reward late. Launch() sets the script and starts both objects, and
 * a test may change the script afterwards for the adverts that follow. The tests let time pass
 * with RunFor() and close adverts themselves, mostly through Watch(). Counter() and Listener()
 * record the callbacks in calls and answers, which have to be reset between adverts that are
 * judged one by one.
 */
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/stored_settings.h"
#include "framework/text/translation.h"
#include "kits/ads/desktop_ads.h"
#include "tests/support/engine_test.h"
#include "tools/gallery/sample_player.h"

namespace {

using Page = DesktopAds::Page;
using Showing = AdScript::Showing;
using testing::ElementsAre;

class AdsTest : public EngineTest {
 protected:
  void Launch(const AdScript& script = {.asksConsent = false}) {
    DesktopAds::script = script;
    kit = World::Persistent()->Add<DesktopAds>();
    ads = World::Persistent()->Add<Ads>(kit);
    RunFor(0.5);
  }
  // Closes the advert, if one has come up, after so long; then waits out any late reward.
  void Watch(double seconds) {
    RunFor(seconds);
    kit->Close();
    RunFor(1.5);
  }
  VoidCallback Counter() {
    return {AppOwner(), [this] { ++calls; }};
  }
  Ads::IncentivizedCallback Listener() {
    return {AppOwner(), [this](bool rewarded) { answers.push_back(rewarded); }};
  }

  DesktopAds* kit = nullptr;
  Ads* ads = nullptr;
  int calls = 0;
  std::vector<bool> answers;
};

TEST_F(AdsTest, NothingLoadsBeforeConsentAndButtonsHearWhenItHas) {
  Ads::RewardedAdLoadedCallback.Subscribe(Counter());
  Launch({});
  RunFor(20);
  EXPECT_EQ(kit->page(), Page::Consent);
  EXPECT_FALSE(Ads::ConsentFlowFinished() || ads->IsRewardedAdAvailable());

  // A refusal ends the flow too, and rewarded adverts load afterwards.
  kit->AnswerConsent(false);
  RunFor(0.5);
  EXPECT_TRUE(Ads::ConsentFlowFinished() && ads->IsRewardedAdAvailable());
  EXPECT_GT(calls, 0);
  // The event is static and its counter points at this fixture, so it must be emptied before the
  // test ends.
  Ads::RewardedAdLoadedCallback.Clear();
}

TEST_F(AdsTest, ALateConsentUpdateReleasesTheFlowAndShowsNoForm) {
  Launch({.consentSeconds = 16});
  // At 15.5 seconds the update, due at 16, has not come, yet the flow counts as finished. At 17.5
  // it is past due and must not open a form any more.
  RunFor(15);
  EXPECT_TRUE(Ads::ConsentFlowFinished());
  RunFor(2);
  EXPECT_EQ(kit->page(), Page::None);
  EXPECT_FALSE(ads->IsRewardedAdAvailable());
}

// A tester reads the inspector in words, each buffer by a name of its own.
TEST_F(AdsTest, TheInspectorNamesEachBufferInBothLanguages) {
  DesktopAds::script.fills = true;
  Launch({.asksConsent = false});
  RunFor(5);
  ads->ShowAdInspector();
  EXPECT_EQ(kit->page(), Page::Inspector);
  QStringList ids;
  for (const QVariant& row : kit->inspection()) {
    const QString id = row.toMap().value("id").toString();
    ids << id;
    EXPECT_TRUE(Translation::Has("Ad-Inspector-" + id)) << id.toStdString();
    EXPECT_EQ(row.toMap().value("ready").toInt(), row.toMap().value("size").toInt());
  }
  EXPECT_THAT(ids, ElementsAre("interstitialPreloader", "rewardedPreloader"));
}

TEST_F(AdsTest, AnInterstitialCallsBackOnceHoweverItEnds) {
  Launch();
  for (const AdScript& script :
       {AdScript{}, AdScript{.fills = false}, AdScript{.showing = Showing::Fails},
        AdScript{.showing = Showing::Throws}, AdScript{}}) {
    DesktopAds::script = script;
    ads->ShowInterstitial(Counter());
    Watch(1);
    EXPECT_EQ(std::exchange(calls, 0), 1);
  }
  // Two of the five scripts are plain adverts that really show, and the last of them proves that
  // the failures before it block nothing.
  EXPECT_EQ(StoredSettings::GetInt("Interstitial_Ads_watched"), 2);
}

TEST_F(AdsTest, InterstitialsKeepTheirGapAndSpareWhoHasPaid) {
  RemoteValues::InterstitialResetTime = 15;
  // Nobody is signed in, and there is no menu for the offer that the first advert earns.
  RemoteValues::NewAccountLimitInterstitialsTime = 1e15;
  auto catalogue = std::make_shared<GameData>();
  catalogue->ThresholdsData.GuestAdsWatchThreshold = 1;
  Catalogue::Current = catalogue;
  Launch();
  const auto shows = [this] {
    ads->ShowInterstitial(Counter());
    // An advert on screen holds the callback until it is closed, whereas a refused one calls back
    // at once. So no call yet means that it shows.
    const bool waits = calls == 0;
    Watch(1);
    calls = 0;
    return waits;
  };
  EXPECT_TRUE(shows());
  EXPECT_FALSE(shows());
  // Each attempt takes 2.5 seconds in Watch(). With these 11 the third one starts 16 seconds after
  // the first advert was requested, past the gap of 15.
  RunFor(11);
  EXPECT_TRUE(shows());

  RunFor(15);
  ads->ShowRewardBasedVideo(Listener());
  Watch(6);
  // After this wait the reward advert has been closed for 21.5 seconds, longer than the plain gap
  // of 15 but within the doubled 30.
  RunFor(20);
  EXPECT_FALSE(shows()) << "a reward doubles the gap";

  // The doubled gap runs out here, so the refusal below has to come from the purchase.
  RunFor(15);
  UseSamplePlayer();
  PelmoraPlayer::Stats().PurchasedFromStore = true;
  EXPECT_FALSE(shows());
}

TEST_F(AdsTest, RewardedInterstitialsFollowTheSwitchAndSpareWhoHasPaid) {
  Catalogue::Current = std::make_shared<GameData>();
  RemoteValues::InterstitialRewardedEnabled = false;
  EXPECT_FALSE(Ads::CanShowRewardedInterstitial());
  RemoteValues::InterstitialRewardedEnabled = true;
  EXPECT_TRUE(Ads::CanShowRewardedInterstitial()) << "nobody is signed in yet";

  const qint64 hour = 3'600'000;
  const JDateTime now = JDateTime::NowTimestamp();
  struct Case {
    const char* name;
    std::function<void(ProfileStats&)> change;
    bool shows;
  } cases[] = {
      {"a player who has paid nothing", [](ProfileStats&) {}, true},
      {"a store purchase", [](ProfileStats& s) { s.PurchasedFromStore = true; }, false},
      {"a running no-ads period",
       [&](ProfileStats& s) { s.ActiveNoAdsPurchaseTime = JDateTime(now.value + hour); }, false},
      {"a no-ads period that has ended",
       [&](ProfileStats& s) { s.ActiveNoAdsPurchaseTime = JDateTime(now.value - hour); }, true},
  };
  for (const Case& c : cases) {
    // A fresh sample player for each case keeps one change from carrying over to the next.
    UseSamplePlayer();
    c.change(PelmoraPlayer::Stats());
    EXPECT_EQ(Ads::CanShowRewardedInterstitial(), c.shows) << c.name;
  }
}

TEST_F(AdsTest, ARewardRequestIsAnsweredOnce) {
  struct Case {
    const char* name;
    AdScript script;
    double seconds;
    bool rewarded;
  };
  Launch();
  // A reward that arrives 0.3 seconds late still counts, and one at 0.7 does not. Watch() waits
  // 1.5 seconds after closing, longer than both, so a second answer would be seen.
  for (const Case& each : {Case{"watched", {}, 6, true},
                           {"skipped", {}, 1, false},
                           {"a little late", {.lateRewardSeconds = 0.3}, 6, true},
                           {"too late", {.lateRewardSeconds = 0.7}, 6, false},
                           {"fails", {.showing = Showing::Fails}, 6, false},
                           {"throws", {.showing = Showing::Throws}, 6, false},
                           {"no fill", {.fills = false}, 6, false}}) {
    DesktopAds::script = each.script;
    ads->ShowRewardBasedVideo(Listener(), Counter());
    Watch(each.seconds);
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(each.rewarded)) << each.name;
    EXPECT_EQ(std::exchange(calls, 0), 1) << each.name;
    if (each.rewarded) continue;
    // A rewarded interstitial that is dismissed or fails answers no as well, and only once.
    ads->RequestRewardedInterstitial();
    RunFor(0.5);
    ads->ShowRewardedInterstitial(Listener(), Counter());
    RunFor(1.2);
    Watch(each.seconds);
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false)) << "interstitial, " << each.name;
    calls = 0;
  }
}

TEST_F(AdsTest, ASecondRewardRequestCostsTheFirstNoAnswer) {
  Launch();
  ads->ShowRewardBasedVideo(Listener());
  ads->ShowRewardBasedVideo(Listener());
  EXPECT_THAT(answers, ElementsAre(false));
  RunFor(1);
  kit->Close();
  // A reward 0.1 seconds late would still count, so the first request may be unanswered when the
  // third begins. It gets its no all the same, next to the one that the second request got at
  // once.
  RunFor(0.1);
  ads->ShowRewardBasedVideo(Listener());
  Watch(6);
  EXPECT_THAT(answers, ElementsAre(false, false, true));
}

}  // namespace
