/*
 * Launches the app, signs in a guest and plays audio adverts from the desktop kit, whose static
 * `script` decides how a playback goes. AudioMobManager starts and stops them, and the tests
 * follow the strip on the screen, the background music's volume and the manager's flags. A
 * rewarded advert also ties into the store: its gift is paid on the server after it is heard, and
 * other gifts have to wait while it plays. Each test ends by checking that nothing stays locked,
 * or that a stopped advert gave its answer once.
 */
#include "app/audio_manager.h"
#include "economy/audio_ads/audio_mob_manager.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "economy/rewarded_gifts/rewarded_gifts.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "kits/audio_ads/desktop_audio_ads.h"
#include "store/tab/store_panel_new.h"
#include "tests/journeys/account_fixture.h"

namespace {

using Playing = AudioAdScript::Playing;

// A new guest at the home screen, with audio adverts to play.
class AudioAdsJourney : public AccountJourney {
 protected:
  void SetUp() override {
    // Set before the launch, so that the sign-in already runs with it.
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    DesktopAudioAds::script = {};
    audio().Initialize();
    pilot->Advance(0.5);
    // Every test here waits for an advert to play, so without one there is no point in going on.
    ASSERT_TRUE(audio().adsAvailable);
  }
  // The script is static and outlives the test; a playback set to fail would carry over into the
  // next one.
  void TearDown() override { DesktopAudioAds::script = {}; }

  static AudioMobManager& audio() { return *AudioMobManager::Instance(); }
  static DesktopAudioAds& kit() { return *DesktopAudioAds::Instance(); }
  static float Music() { return AudioManager::Instance()->background()->Volume(); }
  // The advert's end is reported a moment after its strip goes.
  void ExpectMusicBack(const char* after) {
    pilot->Until([] { return Music() == 1; }, QString("the music after ") + after, 1);
  }

  // The loading veil, the lock on Back and the popup queue are each taken for a while and must be
  // released. The lock is a count, so 0 means that every taker has let go.
  void ExpectAllGivenBack() {
    EXPECT_FALSE(GenericPopUp::IsLoading());
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
    EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
  }
};

TEST_F(AudioAdsJourney, AnAdvertPlaysIsSkippedAndFailsAndTheMusicComesBackEachTime) {
  ASSERT_EQ(Music(), 1);
  audio().PlayAudioMobSkippableAd();
  pilot->Wait("AudioAdStrip");
  EXPECT_EQ(Music(), 0) << "muted while the advert plays";
  EXPECT_NE(pilot->WhyNotTappable("AudioAdSkip"), "") << "not skippable at first";
  // The button is on the strip from the start, but can be tapped only when this countdown reaches
  // 0.
  pilot->Until([] { return kit().skipIn() == 0; }, "the skip", 10);
  pilot->Tap("AudioAdSkip");
  pilot->Gone("AudioAdStrip");
  ExpectMusicBack("a skip");

  audio().PlayAudioMobSkippableAd();
  pilot->Wait("AudioAdStrip");
  // Nothing is tapped this time: the advert runs its full length, with 2 s to spare.
  pilot->Gone("AudioAdStrip", DesktopAudioAds::kSkippableSeconds + 2);
  ExpectMusicBack("the end");

  DesktopAudioAds::script.playing = Playing::PlaybackFails;
  audio().PlayAudioMobSkippableAd();
  pilot->Until([] { return kit().failed(); }, "the failure", 10);

  // The strip stays up for a moment with the failure as its title. The music is expected back
  // without waiting for the strip to go.
  EXPECT_EQ(pilot->Text("AudioAdTitle"), Translation::Get("Audio-Ad-Failed"));
  ExpectMusicBack("a failure");
  pilot->Gone("AudioAdStrip", 5);
  // The skipped and the failed advert count as well as the one that ran to its end.
  EXPECT_EQ(audio().inMainSceneSkippableAdPlayedCount, 3);
  ExpectAllGivenBack();
}

// The store's daily gift is claimed after a rewarded audio advert; the free gifts wait for it.
TEST_F(AudioAdsJourney, TheDailyGiftIsClaimedOnceItsAudioAdvertIsHeardToTheEnd) {
  const Json coins = Own("/ProfileStats/Coins");
  // No skippable advert comes with a page switch.
  audio().inMainSceneMaxSkippableAdPlayedCount = 0;
  pilot->WaitAndTap("StoreTab");
  auto* store = LevelOneParent::Get<StorePanelNew>();
  const QVariantList categories = store->categories();
  // Finds the page by its art and not by its position, so the order of the categories does not
  // matter.
  for (int position = 0; position < categories.size(); ++position) {
    if (categories[position].toMap()["art"] == "coins") store->Select(position);
  }
  pilot->Advance(0.4);
  pilot->WaitAndTap("DailyGift/RedeemButton");
  pilot->Wait("AudioAdStrip");
  // Despite its name the flag is up while the advert plays and comes down after it.
  pilot->Until([] { return audio().isRewardedAdPlayed; }, "the advert");
  EXPECT_EQ(Music(), 0);
  EXPECT_EQ(pilot->Text("DailyGift/Timer"), "Ad is Playing");

  // Leaving for a match now would cost the reward: the player is warned and stays.
  audio().CheckIfAdShouldStopBeforeStopping({AppOwner(), [] { ADD_FAILURE() << "went on"; }});
  pilot->Wait("RejectButton");
  EXPECT_EQ(pilot->Text("MessageText"), Translation::GetRaw("Audio-Ad-Rewards-Lost"));
  pilot->Tap("RejectButton");

  auto& reveal = *NewGenericRewardsPanel::Instance();
  pilot->Until([&] { return reveal.IsUp(); }, "the reward", DesktopAudioAds::kRewardedSeconds + 10);
  EXPECT_EQ(Music(), 1);
  // The number of stages depends on what the gift holds. Each wait also accepts a closed panel, or
  // it would time out after the last stage.
  for (;;) {
    pilot->Until([&] { return reveal.canContinue() || !reveal.IsUp(); }, "the next stage", 20);
    if (!reveal.IsUp()) break;
    pilot->WaitAndTap("continueButton");
  }
  pilot->Advance(1);
  EXPECT_GT(Own("/ProfileStats/Coins").get<qint64>(), coins.get<qint64>());
  EXPECT_FALSE(audio().isRewardedAdPlayed);
  ExpectAllGivenBack();
}

// While a rewarded audio advert plays the free gifts wait for it; one stopped short no longer holds
// them back.
TEST_F(AudioAdsJourney, TheFreeGiftsWaitForARewardedAudioAdvertAndNotForOneStoppedShort) {
  audio().inMainSceneMaxSkippableAdPlayedCount = 0;
  // A yes adds 100 and a no adds 1, so a final 1 means exactly one no: two would give 2, and any
  // yes at least 100.
  int answers = 0;
  audio().ShowInStoreRewardedAd({AppOwner(), [&](bool heard) { answers += heard ? 100 : 1; }}, {},
                                {});
  pilot->Until([] { return audio().isRewardedAdPlayed; }, "the advert");
  auto& gifts = *LevelThreeParent::Get<RewardedGifts>();
  gifts.Present();
  pilot->Until([&] { return gifts.IsShowing(); }, "the free gifts");
  pilot->WaitAndTap("ClaimButtons/ClaimButton_0/Button");
  pilot->Wait("SingleButton");
  EXPECT_EQ(pilot->Text("MessageText"), Translation::GetRaw("Ads-Playing-Message"));
  pilot->Tap("SingleButton");
  pilot->Advance(0.5);
  EXPECT_TRUE(Own("/ProfileStats/LastGiftIndex").is_null()) << "nothing was claimed";

  audio().StopAd();
  ExpectMusicBack("a stop");
  EXPECT_EQ(answers, 1) << "the stopped advert answered no, once";
  // The flag may clear a little later than the music returns, and until it does the gifts would
  // still show their message.
  pilot->Until([] { return !audio().isRewardedAdPlayed; }, "the flag to clear", 1);
  pilot->Tap("ClaimButtons/ClaimButton_0/Button");
  auto& reveal = *NewGenericRewardsPanel::Instance();
  pilot->Until([&] { return reveal.IsUp(); }, "the gift's reward");
  // Claiming the gift must not bring a late second answer from the stopped advert.
  EXPECT_EQ(answers, 1);
}

}  // namespace
