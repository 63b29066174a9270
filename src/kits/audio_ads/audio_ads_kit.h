#pragma once

#include <QStringList>
#include <array>

#include "engine/component.h"
#include "kits/ads/ads_kit.h"

// The four places that an audio advert may be bought for, each with a banner of its own size.
enum class AudioAdUnit {
  SkippableRectangle,
  SkippableLeaderboard,
  RewardedRectangle,
  RewardedLeaderboard
};

inline constexpr std::array kAudioAdUnits = {
    AudioAdUnit::SkippableRectangle, AudioAdUnit::SkippableLeaderboard,
    AudioAdUnit::RewardedRectangle, AudioAdUnit::RewardedLeaderboard};

inline bool IsRewardedUnit(AudioAdUnit unit) {
  return unit == AudioAdUnit::RewardedRectangle || unit == AudioAdUnit::RewardedLeaderboard;
}

// The text id by which the network knows a unit.
inline QString AudioAdUnitId(AudioAdUnit unit) {
  static const std::array<QString, 4> kIds = {"skippable-rectangle", "skippable-leaderboard",
                                              "rewarded-rectangle", "rewarded-leaderboard"};
  return kIds[static_cast<size_t>(unit)];
}

// How far one playing has come. Skipped and finished are its two completions.
enum class AudioAdStatus {
  Started,
  Resumed,
  Skipped,
  Finished,
  RequestFailed,
  PlaybackFailed,
  Paused,
  Stopped,
  Cancelled,
};

enum class AudioAdType { Rewarded = 0, Skippable = 1 };
// Why the listener should turn the sound up.
enum class UnmuteReason { VolumeLowered = 0, PhoneMuted = 1 };

// Asks the listener to turn the sound up while an advert plays. The kit shows and hides it, and
// sets the two actions that its buttons take.
class UnmutePrompt {
 public:
  virtual void Show(AudioAdType type, UnmuteReason reason, bool showCloseButton,
                    const QStringList& labels) = 0;
  virtual void Hide() = 0;

  VoidCallback increaseVolumeAction;
  VoidCallback closeAction;

 protected:
  ~UnmutePrompt() = default;
};

// Audio adverts that play while the game goes on. It reports on the main thread, never inside a
// call.
class AudioAdsKit : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual void Initialize(BooleanCallback started) = 0;
  // Whether the unit has an advert to play now.
  virtual bool IsAdAvailable(AudioAdUnit unit) const = 0;
  virtual void PlayAd(AudioAdUnit unit) = 0;
  virtual void StopAd(AudioAdUnit unit) = 0;
  virtual void PauseAd(AudioAdUnit unit) = 0;
  virtual void ResumeAd(AudioAdUnit unit) = 0;
  // Null for the network's own look.
  virtual void SetUnmutePrompt(UnmutePrompt* prompt) = 0;

  Event<AudioAdUnit, AudioAdStatus> PlaybackStatusChanged;
  Event<AudioAdUnit, const QString& /*reason*/> AdFailed;
  Event<AudioAdUnit> Paused;
  Event<AudioAdUnit, const AdValue&> Paid;
  Event<AudioAdUnit> Clicked;
};
