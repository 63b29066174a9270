#pragma once

#include <array>
#include <optional>

#include "engine/instance.h"
#include "engine/sound.h"
#include "kits/audio_ads/audio_ads_kit.h"

// How the desktop's audio advert network behaves. Tests and the pilot change it at any time.
struct AudioAdScript {
  enum class Playing { Works, RequestFails, PlaybackFails };

  bool starts = true;
  // Whether each unit, in the order of `kAudioAdUnits`, has an advert.
  std::array<bool, 4> fills{true, true, true, true};
  Playing playing = Playing::Works;
};

// Plays a short jingle of its own through the game's mixer in place of an audio advert, and shows
// a strip that says so. Its state is what `AudioAdPlaceholder` draws.
class DesktopAudioAds : public AudioAdsKit, public Instancer<DesktopAudioAds> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")
  VIEW_STATE(bool, playing)
  VIEW_STATE(bool, rewarded)
  VIEW_STATE(bool, paused)
  // How much of the advert has played, from 0 to 1.
  VIEW_STATE(double, progress)
  // Whole seconds until a skippable advert may be skipped; 0 once it may.
  VIEW_STATE(int, skipIn)
  // The strip says for a moment that an advert could not be played.
  VIEW_STATE(bool, failed)

 public:
  static constexpr double kRewardedSeconds = 8;
  static constexpr double kSkippableSeconds = 6;
  static constexpr double kSkippableAfter = 3;
  static constexpr double kFailureSeconds = 1;
  // Below this share of its loudest, the music stream is too quiet to hear an advert.
  static constexpr double kQuietShare = 1.0 / 3;

  static inline AudioAdScript script;

  // The strip's skip button; only a skippable advert that has passed its wait can be skipped.
  Q_INVOKABLE void Skip();

  void Initialize(BooleanCallback started) override;
  bool IsAdAvailable(AudioAdUnit unit) const override;
  void PlayAd(AudioAdUnit unit) override;
  void StopAd(AudioAdUnit unit) override;
  void PauseAd(AudioAdUnit unit) override;
  void ResumeAd(AudioAdUnit unit) override;
  void SetUnmutePrompt(UnmutePrompt* prompt) override { prompt_ = prompt; }

  // Skips any advert, as a phone's network may let a listener do, for tests.
  void SkipNow();

 private:
  Routine Play(AudioAdUnit unit);
  void Begin(AudioAdUnit unit);
  void End(AudioAdStatus status, const QString& failure = {});
  void AskForSound(AudioAdUnit unit);
  Routine ShowFailed();

  AudioSource sound_{SoundGroup::Master};
  std::optional<AudioAdUnit> unit_;
  double elapsed_ = 0;
  RoutineHandle playback_;
  RoutineHandle failed_note_;
  UnmutePrompt* prompt_ = nullptr;
  bool prompt_shown_ = false;
};
