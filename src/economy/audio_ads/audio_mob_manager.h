#pragma once

#include "engine/instance.h"
#include "kits/audio_ads/audio_ads_kit.h"

class PhoneAudioService;

// The game's audio adverts: a rewarded one that a store gift slot plays in place of a video, and
// skippable ones now and then in a match and in the menu. Each rewarded request is answered once:
// true when heard to the end, false on any other end, or `requestFailed` when none could start.
class AudioMobManager : public Component, public InstancerPersistant<AudioMobManager> {
  Q_OBJECT

 public:
  static constexpr int FLAGSHOWUI = 1;
  static inline PhoneAudioService* audioManager = nullptr;
  // The phone's number of the music stream, read along with the second handle.
  static inline int STREAMMUSIC = 0;
  static inline PhoneAudioService* audioManager2 = nullptr;
  static constexpr int kDeviceStream = 3;
  static constexpr int kSkippableDelayMin = 32;
  static constexpr int kSkippableDelayMax = 39;

  explicit AudioMobManager(AudioAdsKit* kit) : kit_(*kit) {}

  void Initialize();
  void ShowInStoreRewardedAd(BooleanCallback reward, VoidCallback close,
                             VoidCallback requestFailed);
  void PlayAudioMobRewardedAd();
  void PlayAudioMobSkippableAd();
  // Plays a skippable advert every 32 to 39 seconds of game time, for as long as it runs.
  Routine PlaySkippableAd();
  // A page switch of the menu asks for a skippable advert, less often the more have played.
  void PlaySkippableAdOnPageSwitch();
  // Runs the callback, after a warning when it would cut short a rewarded advert.
  void CheckIfAdShouldStopBeforeStopping(VoidCallback callback);
  void StopAd();
  void PauseAd();
  void ResumeAd();

  static float GetSystemVolume();
  static void SetSystemVolume(float volumeValue);
  static int GetDeviceMaxVolume();
  static void SetDeviceVolume(int value);

  // The same, for callers that may run without audio adverts: then at once.
  static void BeforeStopping(VoidCallback callback) {
    Instance() ? Instance()->CheckIfAdShouldStopBeforeStopping(callback) : callback();
  }
  static void StopAny() {
    if (Instance()) Instance()->StopAd();
  }

  // What the store and the free gifts read.
  static bool NoAdPlaying() { return !Instance() || Instance()->isNoPlayedAd; }
  static bool RewardedAdPlaying() { return Instance() && Instance()->isRewardedAdPlayed; }

  bool adsAvailable = false;
  bool SkippableRectangleAvailable = false;
  bool SkippableLeaderboardAvailable = false;
  bool RewardedRectangleAvailable = false;
  bool RewardedLeaderboardAvailable = false;
  bool isNoPlayedAd = true;
  bool isRewardedAdPlayed = false;
  int inGameSkippableAdPlayedCount = 0;
  int inGameMaxSkippableAdPlayedCount = 3;
  int inMainSceneSkippableAdPlayedCount = 0;
  int inMainSceneMaxSkippableAdPlayedCount = 4;

 private:
  void OnCreate() override;
  void OnStart() override { Initialize(); }
  void OnDestroy() override;
  void OnStarted(bool succeeded);
  void OnPlaybackStatusChanged(AudioAdUnit unit, AudioAdStatus status);
  void OnStartedPlaying(AudioAdUnit unit);
  void OnPlaybackCompleted(bool toTheEnd);
  void OnEndedEarly();
  void OnAdFailed();
  void RunRequestFailed();
  // Asked for, and not started yet.
  bool RewardedRequestWaiting() const;
  static bool InMatch();
  // The phone's audio service as the current activity gives it, and as the application does; each
  // is asked for on first use.
  static PhoneAudioService* AudioService();
  static PhoneAudioService* AudioService2();

  AudioAdsKit& kit_;
  BooleanCallback rewardCallback;
  VoidCallback closeCallback;
  VoidCallback requestFailedCallback;
  // The network was asked for a rewarded advert and has not said how it went.
  bool rewardedAsked_ = false;
};
