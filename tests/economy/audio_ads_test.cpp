/*
 * Drives AudioMobManager through rewarded and skippable audio adverts and checks what the caller,
 * the music and the counters see of them. Launch() builds a DesktopAudioAds kit that follows a
 * static AudioAdScript and puts the manager on top of it. AskForReward() then notes the caller's
 * answers in order, while RunFor() moves time on so that they can arrive. The tests of how often
 * adverts are requested use CountingKit instead, which only notes the requests. The script, the
 * sound listener and the phone's audio service are static, so the fixture resets them around each
 * test.
 */
#include "app/audio_manager.h"
#include "economy/audio_ads/ad_count_down.h"
#include "economy/audio_ads/audio_mob_manager.h"
#include "economy/audio_ads/vl_audio_mob_unmute_prompt.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/main_queue.h"
#include "engine/random.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/translation.h"
#include "game/game_manager.h"
#include "game/match_setup.h"
#include "kits/audio_ads/desktop_audio_ads.h"
#include "kits/audio_ads/phone_audio_service.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using Playing = AudioAdScript::Playing;

// The audio adverts' analytics events, in order, without their prefix.
QStringList AdEvents() {
  // The log is read from disk again at each call. A missing file counts as empty text, and the
  // empty piece that split() leaves after a last newline is passed over.
  QStringList found;
  for (const QByteArray& line :
       ReadFile(DataFolder::Path("analytics.jsonl")).value_or("").split('\n')) {
    const std::optional<Json> entry = line.isEmpty() ? std::nullopt : ParseJson(line);
    const QString event = entry ? QString::fromStdString(entry->value("event", "")) : "";
    // The match includes "Ad", but only the 16 characters of "PelmoraV2Events_" are cut off, so
    // "PelmoraV2Events_AdRequestStarted" is listed as "AdRequestStarted".
    if (event.startsWith("PelmoraV2Events_Ad")) found << event.mid(16);
  }
  return found;
}

class AudioAdsTest : public EngineTest {
 protected:
  AudioAdsTest() {
    // The service outlives a single test, and the volume test counts on finding exactly its own
    // two changes.
    PhoneAudioService::Reset();
    World::Persistent()->Add<AudioManager>();
    music = scene().Add<GetMusic>();
    // The listener is global and holds this fixture, so the destructor must take it off, or a
    // later sound would write to a dead list.
    Sound::SetListener([this](const QString& name, float) { heard << name; });
  }
  ~AudioAdsTest() override {
    Sound::SetListener({});
    DesktopAudioAds::script = {};
  }

  // The script is set before the kit exists, and the prompt is handed over before the manager is
  // built. The half second lets the kit's start-up answer arrive, since a kit that has not started
  // refuses requests. Launching again overwrites the three pointers, so the earlier manager and
  // kit must be destroyed first.
  void Launch(const AudioAdScript& script = {}) {
    DesktopAudioAds::script = script;
    kit = World::Persistent()->Add<DesktopAudioAds>();
    prompt = World::Persistent()->Add<VL_AudioMobUnmutePrompt>();
    kit->SetUnmutePrompt(prompt);
    audio = World::Persistent()->Add<AudioMobManager>(kit);
    RunFor(0.5);
  }

  // Asks for the store's rewarded advert, and records how it answers.
  void AskForReward() {
    // An advert that starts leaves two entries, "started" and then "reward" or "no reward"; one
    // that cannot start leaves "failed" alone.
    audio->ShowInStoreRewardedAd(
        {AppOwner(), [this](bool heard) { answers.push_back(heard ? "reward" : "no reward"); }},
        {AppOwner(), [this] { answers.push_back("started"); }},
        {AppOwner(), [this] { answers.push_back("failed"); }});
  }

  float MusicVolume() const { return music->source.Volume(); }

  // Borrowed from the world that made them, and null until Launch(). The tests with CountingKit
  // set only the manager.
  DesktopAudioAds* kit = nullptr;
  VL_AudioMobUnmutePrompt* prompt = nullptr;
  AudioMobManager* audio = nullptr;
  GetMusic* music = nullptr;
  // Tests compare the whole list, so an answer given twice fails them just as a missing one does.
  std::vector<QString> answers;
  QStringList heard;
};

TEST_F(AudioAdsTest, ARewardedAdvertMutesTheMusicAndPaysWhenHeardToTheEnd) {
  Launch();
  AskForReward();
  RunFor(1);
  EXPECT_THAT(answers, ElementsAre("started"));
  EXPECT_TRUE(audio->isRewardedAdPlayed && !audio->isNoPlayedAd);
  EXPECT_EQ(MusicVolume(), 0);
  EXPECT_TRUE(heard.contains("adverts/rewarded")) << "the jingle plays through the mixer";
  // A second of the advert has already run, so waiting its full length from here goes past its
  // end.
  RunFor(DesktopAudioAds::kRewardedSeconds);
  EXPECT_THAT(answers, ElementsAre("started", "reward"));
  EXPECT_FALSE(audio->isRewardedAdPlayed);
  EXPECT_TRUE(audio->isNoPlayedAd);
  EXPECT_EQ(MusicVolume(), 1);
  EXPECT_THAT(AdEvents(),
              ElementsAre("AdRequestStarted", "AdPlaybackStarted", "AdPlaybackCompleted"));
}

// However a rewarded advert is cut short, its caller hears no, the music comes back, and the flag
// that refuses every free gift is down again, so that the next advert pays nothing stale.
TEST_F(AudioAdsTest, ARewardedAdvertCutShortAnswersNoOnceAndGivesTheMusicBack) {
  struct Case {
    const char* name;
    AudioAdScript script;
    // Null where the script itself ends the advert.
    std::function<void()> cut;
    std::vector<QString> heard;
  };
  const std::vector<QString> cutShort = {"started", "no reward"};
  Launch();
  for (const Case& each : {
           Case{"skipped", {}, [this] { kit->SkipNow(); }, cutShort},
           Case{"stopped", {}, [this] { audio->StopAd(); }, cutShort},
           Case{"breaks off", {.playing = Playing::PlaybackFails}, nullptr, cutShort},
           Case{"never starts", {.playing = Playing::RequestFails}, nullptr, {"failed"}},
       }) {
    // One kit serves all four cases; changing the static script is enough to change how its next
    // advert goes.
    DesktopAudioAds::script = each.script;
    AskForReward();
    RunFor(1.5);
    if (each.cut) each.cut();
    RunFor(1);
    // Emptying the list here makes a late second answer from one case show up in the next.
    EXPECT_EQ(std::exchange(answers, {}), each.heard) << each.name;
    EXPECT_FALSE(audio->isRewardedAdPlayed) << each.name;
    EXPECT_TRUE(audio->isNoPlayedAd) << each.name;
    EXPECT_EQ(MusicVolume(), 1) << each.name;
  }
  // A skippable advert heard to its end is the test for leftovers: a callback kept from an earlier
  // rewarded request would add an entry here.
  DesktopAudioAds::script = {};
  audio->PlayAudioMobSkippableAd();
  RunFor(DesktopAudioAds::kSkippableSeconds + 1);
  EXPECT_TRUE(answers.empty()) << "a skippable advert pays no earlier caller";
}

// There are two ways to have no rewarded advert: the kit starts but cannot fill one, or it does
// not start.
TEST_F(AudioAdsTest, WithoutARewardedUnitTheRequestFailsAtOnce) {
  for (const AudioAdScript& script :
       {AudioAdScript{.fills = {true, true, false, false}}, AudioAdScript{.starts = false}}) {
    Launch(script);
    AskForReward();
    // Checked before any time runs, because the refusal comes within the call itself. The ten
    // seconds after it show that no second answer follows.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("failed"));
    RunFor(10);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(audio->isNoPlayedAd);
    // The manager goes before the kit it was built on, and the short run lets both removals take
    // effect before the next Launch().
    World::Persistent()->Find<AudioMobManager>()->Destroy();
    kit->Destroy();
    RunFor(0.1);
  }
}

TEST_F(AudioAdsTest, ARequestWhileOneAdvertPlaysFailsAndLeavesItPlaying) {
  Launch();
  audio->PlayAudioMobSkippableAd();
  RunFor(1);
  AskForReward();
  EXPECT_THAT(std::exchange(answers, {}), ElementsAre("failed"));
  EXPECT_TRUE(kit->playing() && !kit->rewarded());
  EXPECT_EQ(audio->inMainSceneSkippableAdPlayedCount, 1);
  RunFor(DesktopAudioAds::kSkippableSeconds);

  // A rewarded advert on its way is neither dropped for a skippable one nor left unanswered.
  AskForReward();
  // This second request is refused while the first is still on its way, which is why "failed"
  // stands before "started" in the answers. The skippable request after it is dropped as well, so
  // its count stays at 1.
  AskForReward();
  audio->PlayAudioMobSkippableAd();
  RunFor(DesktopAudioAds::kRewardedSeconds + 1);
  EXPECT_THAT(answers, ElementsAre("failed", "started", "reward"));
  EXPECT_EQ(audio->inMainSceneSkippableAdPlayedCount, 1);
}

TEST_F(AudioAdsTest, SkippableAdvertsKeepToTheirLimitOutsideAMatch) {
  Launch();
  audio->inMainSceneMaxSkippableAdPlayedCount = 2;
  // The first two rounds play and bring the count to the limit of 2. In the last two the request
  // is refused, SkipNow() finds nothing to skip, and the music must still be at full volume.
  for (int i = 0; i < 4; ++i) {
    audio->PlayAudioMobSkippableAd();
    RunFor(1);
    kit->SkipNow();
    RunFor(0.5);
    EXPECT_EQ(MusicVolume(), 1);
  }
  EXPECT_EQ(audio->inMainSceneSkippableAdPlayedCount, 2);
  EXPECT_EQ(audio->inGameSkippableAdPlayedCount, 0);
}

// The match asks for its advert after three minutes, and counts it apart from the menu's.
TEST_F(AudioAdsTest, AMatchAsksForOneAdvertAfterThreeMinutesAndCountsItAsItsOwn) {
  Launch();
  scene().Add<GameManager>(MatchSetup::Training(false, false));
  // The checks at 179 and 181 seconds leave one second on either side of the three minutes.
  RunFor(179);
  EXPECT_FALSE(kit->playing());
  RunFor(2);
  EXPECT_TRUE(kit->playing());
  EXPECT_EQ(audio->inGameSkippableAdPlayedCount, 1);
  EXPECT_EQ(audio->inMainSceneSkippableAdPlayedCount, 0);
}

TEST_F(AudioAdsTest, TheWarningComesOnlyWhileARewardedAdvertPlays) {
  scene().Add<GenericPopUpUi>();
  Launch();
  int went_on = 0;
  const VoidCallback goOn{AppOwner(), [&] { ++went_on; }};
  AskForReward();
  RunFor(1);
  // Accepting the warning ends the advert, whose caller hears "no reward", and runs goOn once.
  audio->CheckIfAdShouldStopBeforeStopping(goOn);
  auto* popup = GenericPopUpUi::Instance();
  EXPECT_EQ(popup->title(), Translation::Get("Warning"));
  EXPECT_EQ(popup->message(), Translation::GetRaw("Audio-Ad-Rewards-Lost"));
  EXPECT_FALSE(popup->messageWrap());
  popup->Accept();
  RunFor(1);
  EXPECT_EQ(went_on, 1);
  EXPECT_THAT(answers, ElementsAre("started", "no reward"));

  // No time runs before the check, so goOn must be called within this call.
  audio->CheckIfAdShouldStopBeforeStopping(goOn);
  EXPECT_EQ(went_on, 2) << "no advert plays: on at once";
}

TEST_F(AudioAdsTest, TheUnmutePromptAsksOnlyForARewardedAdvertAndGivesItsTurnBack) {
  World::Persistent()->Add<QueuingManager>();
  // Low enough to bring up the prompt. It holds for the skippable advert too, so it is the kind of
  // advert that keeps the prompt away there.
  PhoneAudioService::Get()->SetStreamVolume(PhoneAudioService::STREAM_MUSIC, 2, 0);
  Launch();
  audio->PlayAudioMobSkippableAd();
  RunFor(1);
  EXPECT_FALSE(prompt->shown()) << "never for a skippable advert";
  kit->SkipNow();
  RunFor(0.5);

  AskForReward();
  RunFor(1);
  ASSERT_TRUE(prompt->shown());
  EXPECT_TRUE(prompt->increaseVolumeButton());
  EXPECT_EQ(prompt->promptText(), "Tap to raise volume and hear your rewarded ad");
  EXPECT_TRUE(QueuingManager::Instance()->IsShowing());
  // Raises the volume to half of the loudest, in whole steps, with the phone's own volume display.
  // The prompt and its turn in the queue are gone at once, without waiting for the advert to end.
  prompt->IncreaseVolume();
  EXPECT_FALSE(prompt->shown());
  EXPECT_FALSE(QueuingManager::Instance()->IsShowing()) << "its turn is given back";
  const PhoneAudioService::Change last = PhoneAudioService::Get()->changes.back();
  EXPECT_EQ(last.index, PhoneAudioService::kMaxVolume / 2);
  EXPECT_EQ(last.flags, PhoneAudioService::FLAG_SHOW_UI);
  // The advert has to finish first, as a request made during it would be refused.
  RunFor(DesktopAudioAds::kRewardedSeconds);

  // The volume now stands at half, so silent mode alone brings up the prompt, with a text of its
  // own and no volume button.
  PhoneAudioService::Get()->silent = true;
  AskForReward();
  RunFor(1);
  EXPECT_EQ(prompt->promptText(), "Stop silent mode and hear your rewarded ad");
  EXPECT_FALSE(prompt->increaseVolumeButton());
  audio->StopAd();
  RunFor(0.5);
  EXPECT_FALSE(prompt->shown()) << "the advert's end takes the prompt away";
  EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
}

TEST_F(AudioAdsTest, ThePhoneVolumeIsSetAsAShareOfItsLoudest) {
  // A share becomes a whole number of steps, so 0.55 reads back as 8 steps out of kMaxVolume and
  // not as 0.55.
  AudioMobManager::SetSystemVolume(0.55f);
  EXPECT_FLOAT_EQ(AudioMobManager::GetSystemVolume(), 8.0f / PhoneAudioService::kMaxVolume);
  AudioMobManager::SetDeviceVolume(4);
  const auto& changes = PhoneAudioService::Get()->changes;
  // Each setter makes one change: the first asks for the volume display, the second goes to
  // kDeviceStream with no flags.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].flags, AudioMobManager::FLAGSHOWUI);
  EXPECT_EQ(changes[1].stream, AudioMobManager::kDeviceStream);
  EXPECT_EQ(changes[1].flags, 0);
  EXPECT_EQ(AudioMobManager::GetDeviceMaxVolume(), PhoneAudioService::kMaxVolume);
}

TEST_F(AudioAdsTest, TheCountdownCountsThreeTwoOneAndCallsBackOnce) {
  int calls = 0;
  AdCountDown* veil = AdCountDown::_Instance();
  veil->ShowLoading({AppOwner(), [&] { ++calls; }});
  // "3" is read before any time has run; two steps then give "2" and "1", and a third ends the
  // count.
  QStringList seen{veil->Counter()};
  for (int i = 0; i < 2; ++i) {
    RunFor(AdCountDown::kStepSeconds);
    seen << veil->Counter();
  }
  EXPECT_THAT(seen, ElementsAre("3", "2", "1"));
  EXPECT_FALSE(veil->hidden);
  RunFor(AdCountDown::kStepSeconds + 0.1);
  EXPECT_TRUE(veil->hidden && !veil->shown());
  // Hiding a veil that has already finished must not call back a second time.
  veil->HideLoading();
  EXPECT_EQ(calls, 1);
}

// A network that takes every request and never plays: each request that gets through is counted.
class CountingKit : public AudioAdsKit {
 public:
  // The answer goes through the main queue, so tests run a moment after adding the manager before
  // they ask for anything.
  void Initialize(BooleanCallback started) override { MainQueue::Answer(started, true); }
  bool IsAdAvailable(AudioAdUnit) const override { return true; }
  void PlayAd(AudioAdUnit unit) override {
    // No playback is reported, so no running advert blocks the next request and the count of those
    // played stays where the test put it.
    played.push_back(unit);
    if (asked) asked();
  }
  void StopAd(AudioAdUnit) override {}
  void PauseAd(AudioAdUnit) override {}
  void ResumeAd(AudioAdUnit) override {}
  void SetUnmutePrompt(UnmutePrompt*) override {}

  std::vector<AudioAdUnit> played;
  std::function<void()> asked;
};

TEST_F(AudioAdsTest, APageSwitchAsksWithAChanceOfOneInSixTimesThosePlayedAndFive) {
  auto* counting = World::Persistent()->Add<CountingKit>();
  audio = World::Persistent()->Add<AudioMobManager>(counting);
  RunFor(0.1);
  // Far above the counts used here, so that the limit refuses nothing and the draw alone decides.
  audio->inMainSceneMaxSkippableAdPlayedCount = 1000;
  // A fixed seed gives the same draws on every run.
  Random::SeedAll(7);
  for (const int played : {0, 2}) {
    audio->inMainSceneSkippableAdPlayedCount = played;
    // With 0 played there are 5 chances and 5000 switches, with 2 played 17 chances and 17000
    // switches, so 1000 requests are expected either way. The standard deviation is about 28 and
    // 31.
    const int chances = 6 * played + 5;
    const int switches = 1000 * chances;
    counting->played.clear();
    for (int i = 0; i < switches; ++i) audio->PlaySkippableAdOnPageSwitch();
    // Within three standard deviations of 1000; one chance more or less is further off.
    EXPECT_NEAR(double(counting->played.size()), 1000, 100) << played << " played";
    EXPECT_EQ(counting->played.front(), AudioAdUnit::SkippableRectangle);
  }
}

TEST_F(AudioAdsTest, TheRepeatingRequestWaitsThirtyTwoToThirtyNineSeconds) {
  auto* counting = World::Persistent()->Add<CountingKit>();
  audio = World::Persistent()->Add<AudioMobManager>(counting);
  RunFor(0.1);
  audio->inMainSceneMaxSkippableAdPlayedCount = 1000;
  // The first gap is measured from here, because the routine waits before its first request too.
  double last = Clock::Time();
  std::set<int> gaps;
  counting->asked = [&] {
    const double gap = Clock::Time() - last;
    last = Clock::Time();
    EXPECT_GE(gap, AudioMobManager::kSkippableDelayMin - 0.05);
    EXPECT_LE(gap, AudioMobManager::kSkippableDelayMax + 0.05);
    gaps.insert(int(std::lround(gap)));
  };
  audio->Start(audio->PlaySkippableAd());
  // 1200 seconds hold at least 30 requests even if every wait were the longest, as 30 times 39 is
  // 1170.
  RunFor(40 * 30);
  EXPECT_GE(counting->played.size(), 30u);
  EXPECT_GT(gaps.size(), 3u) << "the wait is drawn afresh each time";
}

}  // namespace
