#include "economy/audio_ads/ad_count_down.h"
#include "economy/audio_ads/audio_mob_manager.h"
#include "framework/panels/level_parents.h"
#include "kits/audio_ads/desktop_audio_ads.h"
#include "kits/audio_ads/phone_audio_service.h"
#include "server/server.h"
#include "store/tab/store_panel_new.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/signed_in.h"

namespace {

// Audio adverts as the network has them now, over the home screen.
AudioMobManager& WithAudioAdverts(Pilot& pilot, const AudioAdScript& script = {}) {
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  DesktopAudioAds::script = script;
  AudioMobManager& audio = *AudioMobManager::Instance();
  audio.Initialize();
  pilot.Advance(0.2);
  return audio;
}

void AskForReward(AudioMobManager& audio) { audio.ShowInStoreRewardedAd({}, {}, {}); }

}  // namespace

// Too quiet to be heard: the prompt offers to raise the volume.
GALLERY(AudioAdRewardedQuiet) {
  PhoneAudioService::Get()->SetStreamVolume(PhoneAudioService::STREAM_MUSIC, 2, 0);
  AskForReward(WithAudioAdverts(pilot));
  pilot.Wait("AudioAdUnmutePrompt");
  pilot.Advance(2);
}

GALLERY(AudioAdRewardedSilentPhone) {
  PhoneAudioService::Get()->silent = true;
  AskForReward(WithAudioAdverts(pilot));
  pilot.Wait("AudioAdUnmutePrompt");
}

GALLERY(AudioAdSkippableCountdown) {
  WithAudioAdverts(pilot).PlayAudioMobSkippableAd();
  pilot.Wait("AudioAdStrip");
}

GALLERY(AudioAdFailed) {
  AudioMobManager& audio = WithAudioAdverts(pilot);
  DesktopAudioAds::script.playing = AudioAdScript::Playing::PlaybackFails;
  AskForReward(audio);
  pilot.Advance(1.8);
}

// Over the home screen, where an advert comes; the count has moved on and its beat is over.
GALLERY(AudioAdCountDown) {
  WithAudioAdverts(pilot);
  AdCountDown& countDown = *AdCountDown::_Instance();
  countDown.ShowLoading({});
  pilot.Until([&countDown] { return countDown.Counter() == "2"; }, "the count");
  pilot.Advance(0.3);
  Gallery::ShootAtOnce();
}

// The store's daily gift while its audio advert plays.
GALLERY(AudioAdStoreDailyGift) {
  AudioMobManager& audio = WithAudioAdverts(pilot);
  audio.inMainSceneMaxSkippableAdPlayedCount = 0;
  pilot.WaitAndTap("StoreTab");
  auto* store = LevelOneParent::Get<StorePanelNew>();
  const QVariantList categories = store->categories();
  for (int position = 0; position < categories.size(); ++position) {
    if (categories[position].toMap()["art"] == "coins") store->Select(position);
  }
  pilot.Advance(0.4);
  pilot.WaitAndTap("DailyGift/RedeemButton");
  pilot.Until([&] { return audio.isRewardedAdPlayed; }, "the advert");
}
