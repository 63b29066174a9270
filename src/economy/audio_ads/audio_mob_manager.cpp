/*
 * Plays rewarded and skippable audio adverts, and reads and sets the phone's volume. Requests go
 * to the kit, whose status reports drive the rest: muting the music, counting skippable plays, and
 * paying or refusing the reward. isNoPlayedAd is true while nothing plays, a pause included, and
 * rewardedAsked_ marks a rewarded request the kit has not yet reported on; together they keep
 * requests from overlapping. The callbacks of a rewarded request are emptied as they run, so none
 * runs twice.
 */
#include "economy/audio_ads/audio_mob_manager.h"

#include "app/audio_manager.h"
#include "app/online_manager.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/random.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/game_manager.h"
#include "game/match_services.h"
#include "kits/audio_ads/phone_audio_service.h"

namespace {

void Log(const QString& message) { VlDebugLogger::General().Log(message); }

}  // namespace

void AudioMobManager::OnCreate() {
  KeepAcrossScenes();
  // Both hooks look up the instance when called instead of capturing this, so without a manager
  // they answer 0 or do nothing.
  MatchServices::SkippableAudioAdsPlayed = [] {
    return Instance() ? Instance()->inGameSkippableAdPlayedCount : 0;
  };
  MatchServices::PlaySkippableAudioAd = [] {
    if (Instance()) Instance()->PlayAudioMobSkippableAd();
  };
}

void AudioMobManager::OnDestroy() {
  // A duplicate that is destroyed must leave the hooks in place for the instance that lives on.
  if (Instance() && Instance() != this) return;
  MatchServices::SkippableAudioAdsPlayed = nullptr;
  MatchServices::PlaySkippableAudioAd = nullptr;
}

void AudioMobManager::Initialize() {
  kit_.Initialize(Bind([this](bool succeeded) { OnStarted(succeeded); }));
}

void AudioMobManager::OnStarted(bool succeeded) {
  if (!succeeded) return Log("Audiomob plugin initialization failed");
  Log("Audiomob plugin initialized successfully");
  // Read once per start: a unit that becomes available later is not used until OnStarted runs
  // again.
  SkippableRectangleAvailable = kit_.IsAdAvailable(AudioAdUnit::SkippableRectangle);
  SkippableLeaderboardAvailable = kit_.IsAdAvailable(AudioAdUnit::SkippableLeaderboard);
  RewardedRectangleAvailable = kit_.IsAdAvailable(AudioAdUnit::RewardedRectangle);
  RewardedLeaderboardAvailable = kit_.IsAdAvailable(AudioAdUnit::RewardedLeaderboard);
  adsAvailable = SkippableRectangleAvailable || SkippableLeaderboardAvailable ||
                 RewardedRectangleAvailable || RewardedLeaderboardAvailable;
  // Started again, as a tester may, it must not hear each report twice.
  kit_.PlaybackStatusChanged.Unsubscribe(this);
  kit_.AdFailed.Unsubscribe(this);
  kit_.PlaybackStatusChanged.Subscribe(this, [this](AudioAdUnit unit, AudioAdStatus status) {
    OnPlaybackStatusChanged(unit, status);
  });
  kit_.AdFailed.Subscribe(this, [this](AudioAdUnit unit, const QString&) {
    // Cleared first, since OnAdFailed may run a callback that asks for another advert, and a
    // waiting request would refuse it.
    if (IsRewardedUnit(unit)) rewardedAsked_ = false;
    OnAdFailed();
  });
}

void AudioMobManager::ShowInStoreRewardedAd(BooleanCallback reward, VoidCallback close,
                                            VoidCallback requestFailed) {
  // One request at a time: a second would leave the first unanswered.
  if (!adsAvailable || RewardedRequestWaiting()) return requestFailed();
  rewardCallback = reward;
  closeCallback = close;
  requestFailedCallback = requestFailed;
  PlayAudioMobRewardedAd();
}

void AudioMobManager::PlayAudioMobRewardedAd() {
  if (!isNoPlayedAd) return RunRequestFailed();
  OnlineManager::LogEvent("AdRequestStarted");
  if (RewardedRectangleAvailable || RewardedLeaderboardAvailable) {
    // Set before PlayAd, so that a report made inside the call can still clear it.
    rewardedAsked_ = true;
    return kit_.PlayAd(RewardedRectangleAvailable ? AudioAdUnit::RewardedRectangle
                                                  : AudioAdUnit::RewardedLeaderboard);
  }
  // With only skippable units the caller would otherwise wait for ever.
  rewardCallback = {};
  closeCallback = {};
  RunRequestFailed();
}

void AudioMobManager::PlayAudioMobSkippableAd() {
  // Nor while a rewarded advert is on its way, which the network would drop for this one.
  if (Ads::IsDisabledShowingInterstitial() || !isNoPlayedAd || RewardedRequestWaiting()) return;
  OnlineManager::LogEvent("AdRequestStarted");
  // The match and the main scene have separate counts and limits. A count rises only when playback
  // starts, so a failed request uses up nothing.
  const bool allowed =
      InMatch() ? inGameSkippableAdPlayedCount < inGameMaxSkippableAdPlayedCount
                : inMainSceneSkippableAdPlayedCount < inMainSceneMaxSkippableAdPlayedCount;
  if (!allowed) return;
  if (SkippableRectangleAvailable) return kit_.PlayAd(AudioAdUnit::SkippableRectangle);
  if (SkippableLeaderboardAvailable) kit_.PlayAd(AudioAdUnit::SkippableLeaderboard);
}

// Has no end of its own. A refused attempt is dropped, and the next follows after a fresh random
// delay.
Routine AudioMobManager::PlaySkippableAd() {
  for (;;) {
    co_await Seconds(Random::Shared().Range(kSkippableDelayMin, kSkippableDelayMax + 1));
    PlayAudioMobSkippableAd();
  }
}

void AudioMobManager::PlaySkippableAdOnPageSwitch() {
  // Adverts grow rarer as they are played: `chances` is 5 with none played, 11 after one and 17
  // after two, and only a draw of 3 plays one.
  const int chances = 6 * inMainSceneSkippableAdPlayedCount + 5;
  if (Random::Shared().Range(1, chances + 1) == 3) PlayAudioMobSkippableAd();
}

void AudioMobManager::OnPlaybackStatusChanged(AudioAdUnit unit, AudioAdStatus status) {
  // Whatever the status, the kit has now answered, so the request no longer blocks others.
  if (IsRewardedUnit(unit)) rewardedAsked_ = false;
  switch (status) {
    case AudioAdStatus::Started:
      return OnStartedPlaying(unit);
    case AudioAdStatus::Resumed:
      isNoPlayedAd = false;
      return;
    case AudioAdStatus::Skipped:
      return OnPlaybackCompleted(false);
    case AudioAdStatus::Finished:
      return OnPlaybackCompleted(true);
    case AudioAdStatus::Paused:
      // isRewardedAdPlayed is left alone, so an advert that resumes and finishes still pays.
      isNoPlayedAd = true;
      return;
    case AudioAdStatus::RequestFailed:
    case AudioAdStatus::PlaybackFailed:
    case AudioAdStatus::Stopped:
    case AudioAdStatus::Cancelled:
      isNoPlayedAd = true;
      return OnEndedEarly();
  }
}

void AudioMobManager::OnStartedPlaying(AudioAdUnit unit) {
  OnlineManager::LogEvent("AdPlaybackStarted");
  AudioManager::OnBackgroundVolumeChanged(0);
  // Dropped once playback starts, because OnEndedEarly takes one that is still held as the sign of
  // a request that never began.
  requestFailedCallback = {};
  isNoPlayedAd = false;
  if (!IsRewardedUnit(unit)) {
    ++(InMatch() ? inGameSkippableAdPlayedCount : inMainSceneSkippableAdPlayedCount);
    return;
  }
  isRewardedAdPlayed = true;
  // The close callback runs when the rewarded advert starts, not when it ends.
  std::exchange(closeCallback, {})();
}

void AudioMobManager::OnPlaybackCompleted(bool toTheEnd) {
  OnlineManager::LogEvent("AdPlaybackCompleted");
  AudioManager::OnBackgroundVolumeChanged();
  isNoPlayedAd = true;
  // When the advert was skipped, && leaves the flag untouched, so OnEndedEarly finds it set and
  // answers false.
  if (toTheEnd && std::exchange(isRewardedAdPlayed, false)) {
    return std::exchange(rewardCallback, {})(true);
  }
  OnEndedEarly();
}

// A rewarded advert cut short pays nothing, and must not pay the next one that finishes.
void AudioMobManager::OnEndedEarly() {
  AudioManager::OnBackgroundVolumeChanged();
  if (std::exchange(isRewardedAdPlayed, false)) {
    requestFailedCallback = {};
    return std::exchange(rewardCallback, {})(false);
  }
  if (requestFailedCallback) {
    // Cleared before RunRequestFailed, whose callback may store those of a new request.
    rewardCallback = {};
    closeCallback = {};
    RunRequestFailed();
  }
}

void AudioMobManager::OnAdFailed() {
  RunRequestFailed();
  isNoPlayedAd = true;
}

// If one failure arrives both as AdFailed and as a status, the second finds the callback empty and
// does nothing.
void AudioMobManager::RunRequestFailed() { std::exchange(requestFailedCallback, {})(); }

void AudioMobManager::CheckIfAdShouldStopBeforeStopping(VoidCallback callback) {
  // Only a rewarded advert in play needs the warning. After Cancel `callback` does not run, so the
  // caller's action is dropped and the advert plays on.
  if (isNoPlayedAd || !isRewardedAdPlayed) return callback();
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Warning"))
      .SetMessage(Translation::GetRaw("Audio-Ad-Rewards-Lost"))
      .SetMessageTextWrap(false)
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Continue"), Bind([this, callback] {
                  StopAd();
                  callback();
                }))
      .OnCancel(Translation::Get("Cancel"))
      .Show();
}

void AudioMobManager::StopAd() {
  if (isNoPlayedAd) return;
  // The unit that plays is not remembered, so all four are told to stop.
  for (AudioAdUnit unit : {AudioAdUnit::RewardedLeaderboard, AudioAdUnit::RewardedRectangle,
                           AudioAdUnit::SkippableLeaderboard, AudioAdUnit::SkippableRectangle}) {
    kit_.StopAd(unit);
  }
}

void AudioMobManager::PauseAd() {
  for (AudioAdUnit unit : kAudioAdUnits) kit_.PauseAd(unit);
}

void AudioMobManager::ResumeAd() {
  for (AudioAdUnit unit : kAudioAdUnits) kit_.ResumeAd(unit);
}

bool AudioMobManager::RewardedRequestWaiting() const { return isNoPlayedAd && rewardedAsked_; }

bool AudioMobManager::InMatch() { return GameManager::Instance() != nullptr; }

PhoneAudioService* AudioMobManager::AudioService() {
  if (!audioManager) audioManager = PhoneAudioService::Get();
  return audioManager;
}

PhoneAudioService* AudioMobManager::AudioService2() {
  if (audioManager2) return audioManager2;
  audioManager2 = PhoneAudioService::Get();
  if (!audioManager2) {
    Log("[AndroidNativeVolumeService] Could not read Audio Manager");
    return nullptr;
  }
  // The stream's number comes from the phone, so it must be read here before any volume call uses
  // it.
  STREAMMUSIC = audioManager2->StreamMusic();
  Log("[AndroidNativeVolumeService] Android Audio Manager successfully set up");
  return audioManager2;
}

float AudioMobManager::GetSystemVolume() {
  PhoneAudioService* phone = AudioService2();
  if (!phone) return 0;
  // Converted before dividing, as whole numbers would give 0 below full volume: step 6 of 15 is
  // 0.4.
  return float(phone->GetStreamVolume(STREAMMUSIC)) / float(phone->GetStreamMaxVolume(STREAMMUSIC));
}

void AudioMobManager::SetSystemVolume(float volumeValue) {
  PhoneAudioService* phone = AudioService();
  // AudioService2 is called for its side effect: it fills in STREAMMUSIC, which the calls below
  // use.
  if (!phone || !AudioService2()) return;
  const int loudest = phone->GetStreamMaxVolume(STREAMMUSIC);
  // `volumeValue` is a fraction from 0 to 1, and the step is rounded down: 0.5 of 15 gives 7.
  phone->SetStreamVolume(STREAMMUSIC, int(float(loudest) * volumeValue), FLAGSHOWUI);
}

int AudioMobManager::GetDeviceMaxVolume() {
  PhoneAudioService* phone = AudioService();
  // 0 also stands for a phone service that could not be had.
  return phone ? phone->GetStreamMaxVolume(kDeviceStream) : 0;
}

void AudioMobManager::SetDeviceVolume(int value) {
  // `value` is a step of the stream, up to GetDeviceMaxVolume, not a fraction as in
  // SetSystemVolume.
  if (PhoneAudioService* phone = AudioService()) phone->SetStreamVolume(kDeviceStream, value, 0);
}
