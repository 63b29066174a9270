#pragma once

#include <QHash>
#include <QStringList>

#include "engine/instance.h"
#include "engine/sound.h"
#include "game/match_services.h"

// A scene's music. Placing one in a scene is all it takes: it plays until the scene ends.
class GetMusic : public Component {
  Q_OBJECT

 public:
  AudioSource source{SoundGroup::Music};

 private:
  void OnStart() override;
};

// Plays the game's effects, chooses each scene's music and applies the player's sound switches.
// Without an instance, as in self-play, the static operations do nothing.
class AudioManager : public Component, public InstancerPersistant<AudioManager> {
  Q_OBJECT

 public:
  enum class Expression { Happy, Sad, Angry };

  static constexpr const char* SETTINGS_KEY_BACKGROUND_MUSIC = "background_music_name";

  static constexpr const char* ThrowCard = MatchSounds::ThrowCard;
  static constexpr const char* DrawCard = MatchSounds::DrawCard;
  static constexpr const char* Killed = MatchSounds::Killed;
  static constexpr const char* Move = MatchSounds::Move;
  static constexpr const char* MarbleHome = MatchSounds::MarbleHome;
  static constexpr const char* CountDown = "sfx/count_down";
  static constexpr const char* CantActivate = "sfx/cant_activate";
  static constexpr const char* FlipPage = "sfx/flip_page";
  static constexpr const char* Click = "sfx/click";
  static constexpr const char* popUp = "sfx/pop_up";
  static constexpr const char* BadgeCoinsBurstSFX = "sfx/coins_burst";
  static constexpr const char* RewardReveal = "sfx/reward_reveal";
  static constexpr const char* ItemReveal = "sfx/item_reveal";
  static constexpr const char* BoxReveal = "sfx/box_reveal";

  static inline const QStringList ButtonClickClips = {Click, "sfx/click_soft", "sfx/toggle"};
  // In the order in which the settings step through them.
  static inline const QStringList BackgroundMusicClips = {"music/majlis", "music/caravan",
                                                          "music/pearl_diver"};
  // What the character with this index says along with an emoji.
  static QStringList VoiceClips(int characterIndex, Expression expression);

  static void PlaySFX(const QString& name, float audioScale = 1);
  static void PlaySFX(const AudioClip& clip, float audioScale = 1);
  // Once now without a delay; otherwise `repeat` times, each after the delay.
  static void PlaySFX(const AudioClip& clip, float delay, int repeat);
  static void PlayRandom(const QStringList& names);
  // Cached until the next scene.
  static AudioClip GetClip(const QString& name);

  // Without a value, the volume that the player's switch asks for.
  static void OnSoundEffectsVolumeChanged();
  static void OnSoundEffectsVolumeChanged(float value);
  static void OnBackgroundVolumeChanged();
  static void OnBackgroundVolumeChanged(float value);
  // For sources outside the manager, such as the seats' countdowns.
  static inline Event<float> SoundEffectsVolumeSwitched;
  // What such a source's volume is while the switch stays as it is: 1 when on, 0 when off.
  static float SoundEffectsSwitch();

  // The settings call these when a switch was flipped, or voice chat began or ended.
  static void OnUpdateSound();
  static void OnUpdateMusic();
  static void SetVoiceChatEnabled(bool enabled);

  // Starts the board's music during a match, and otherwise the track that the player chose.
  void SetBackground(GetMusic* music);
  AudioSource* background() const { return music_ ? &music_->source : nullptr; }

 private:
  void OnCreate() override;
  Routine PlayRepeatedly(AudioClip clip, float delay, int repeat);

  AudioSource sfx_{SoundGroup::SFX};
  Weak<GetMusic> music_;
  QHash<QString, AudioClip> cachedAudio_;
  bool voiceChat_ = false;
};
