/*
 * Plays effects and a scene's music, and keeps their loudness in step with the stored switches and
 * voice chat. A GetMusic hands itself over when it starts, and SetBackground picks its track and
 * plays it. OnUpdateSound and OnUpdateMusic apply a switch twice: as the volume of the manager's
 * source, 0 or 1, and as the level of the whole group in decibels.
 */
#include "app/audio_manager.h"

#include "app/item_selection.h"
#include "base/catalogue/tier.h"
#include "base/profile/local_player.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/stored_settings.h"
#include "framework/widgets/controls.h"
#include "game/looks/unlockables.h"
#include "game/match_room.h"
#include "game/match_statics.h"

namespace {

// Decibels. Voice chat pushes the game into the background.
constexpr float kDefaultLevel = -5;
// Against the default of -5, effects drop by 15 decibels and music by 40.
constexpr float kEffectsUnderVoice = -20;
constexpr float kMusicUnderVoice = -45;

bool SfxEnabled() { return StoredSettings::GetInt("Sfx-Enabled", 1) == 1; }
bool MusicEnabled() { return StoredSettings::GetInt("Music-Enabled", 1) == 1; }

// A group that is switched off stays silent whatever `onValue` is, so voice chat can't make it
// audible again.
void ToggleGroupVolume(SoundGroup group, bool active, float onValue) {
  Sound::SetLevel(group, active ? onValue : Sound::kSilenceDb);
}

// Starts from the player's own battleground. Inside a room, a friendly match takes the room's
// theme if it has one, and other matches take that of the selected tier, if there is one.
QString BoardMusic() {
  // An unknown theme is the default one.
  QString theme = LocalPlayer::Inventory() ? ItemSelection::Current().Battleground() : "";
  if (const auto* room = MatchRoom::CurrentState()) {
    if (MatchStatics::SelectedLobbyType() == MatchStatics::LobbyType::Friendly) {
      if (!room->themeId.isEmpty()) theme = room->themeId;
    } else if (MatchStatics::SelectedTier()) {
      theme = MatchStatics::SelectedTier()->ThemeId;
    }
  }
  return Unlockables::Shipped().Find<BattlegroundStats>(theme)->music;
}

QString MenuMusic() {
  const char* key = AudioManager::SETTINGS_KEY_BACKGROUND_MUSIC;
  // A name that is missing or no longer in the list is replaced by the first track, and the
  // replacement is stored.
  if (!AudioManager::BackgroundMusicClips.contains(StoredSettings::GetString(key))) {
    StoredSettings::SetString(key, AudioManager::BackgroundMusicClips.first());
  }
  return StoredSettings::GetString(key);
}

}  // namespace

void GetMusic::OnStart() {
  if (AudioManager* manager = AudioManager::Instance()) manager->SetBackground(this);
  // Also raises SoundEffectsVolumeSwitched, so sources that have subscribed by now get the current
  // volume.
  AudioManager::OnSoundEffectsVolumeChanged();
}

void AudioManager::OnCreate() {
  Scenes::Loaded.Subscribe(this, [this](SceneId) { cachedAudio_.clear(); });
  MatchStatics::ValuesReset.Subscribe(this, [] { SetVoiceChatEnabled(false); });
  // An index outside the list falls back to the plain click: 1 gives "sfx/click_soft", 7 gives
  // Click.
  Controls::Clicked.Subscribe(this, [](int clip) { PlaySFX(ButtonClickClips.value(clip, Click)); });
  Sound::SetLevel(SoundGroup::Master, kDefaultLevel);
  OnUpdateSound();
  OnUpdateMusic();
}

QStringList AudioManager::VoiceClips(int characterIndex, Expression expression) {
  const auto& clips =
      Unlockables::Shipped().Find<CharacterStats>(characterIndex)->SpineData.AudioClips;
  // The expression is the index of the clip. A character with two clips has them for Happy (0) and
  // Sad (1), and gives an empty list for Angry (2).
  const auto which = static_cast<size_t>(expression);
  return which < clips.size() ? QStringList{clips[which]} : QStringList();
}

void AudioManager::PlaySFX(const QString& name, float audioScale) {
  PlaySFX(GetClip(name), audioScale);
}

void AudioManager::PlaySFX(const AudioClip& clip, float audioScale) {
  if (AudioManager* manager = Instance()) manager->sfx_.PlayOneShot(clip, audioScale);
}

void AudioManager::PlaySFX(const AudioClip& clip, float delay, int repeat) {
  if (delay == 0) return PlaySFX(clip);
  if (AudioManager* manager = Instance()) {
    manager->Start(manager->PlayRepeatedly(clip, delay, repeat));
  }
}

// Takes the clip by value, because the coroutine lives on after the call that passed it. A delay
// of 0.5 with three repeats plays at about 0.5, 1 and 1.5 seconds; a repeat of zero or less plays
// nothing.
Routine AudioManager::PlayRepeatedly(AudioClip clip, float delay, int repeat) {
  for (int played = 0; played < repeat; ++played) {
    co_await Seconds(delay);
    sfx_.PlayOneShot(clip);
  }
}

void AudioManager::PlayRandom(const QStringList& names) {
  if (!Instance() || names.isEmpty()) return;
  PlaySFX(names[Random::Shared().Range(0, static_cast<int>(names.size()))]);
}

AudioClip AudioManager::GetClip(const QString& name) {
  AudioManager* manager = Instance();
  // An empty name gives an empty clip and never enters the cache.
  if (!manager || name.isEmpty()) return {};
  auto& cache = manager->cachedAudio_;
  if (!cache.contains(name)) cache.insert(name, Sound::Load(name));
  return cache.value(name);
}

// Sets the manager's own source first, then tells the sources outside it.
void AudioManager::OnSoundEffectsVolumeChanged() {
  if (!Instance()) return;
  const float volume = SoundEffectsSwitch();
  OnSoundEffectsVolumeChanged(volume);
  SoundEffectsVolumeSwitched.Raise(volume);
}

float AudioManager::SoundEffectsSwitch() { return SfxEnabled() ? 1 : 0; }

void AudioManager::OnSoundEffectsVolumeChanged(float value) {
  if (AudioManager* manager = Instance()) manager->sfx_.SetVolume(value);
}

void AudioManager::OnBackgroundVolumeChanged() {
  OnBackgroundVolumeChanged(MusicEnabled() ? 1 : 0);
}

void AudioManager::OnBackgroundVolumeChanged(float value) {
  if (Instance() && Instance()->background()) Instance()->background()->SetVolume(value);
}

void AudioManager::OnUpdateSound() {
  if (!Instance()) return;
  OnSoundEffectsVolumeChanged();
  ToggleGroupVolume(SoundGroup::SFX, SfxEnabled(),
                    Instance()->voiceChat_ ? kEffectsUnderVoice : kDefaultLevel);
}

void AudioManager::OnUpdateMusic() {
  if (!Instance()) return;
  OnBackgroundVolumeChanged();
  ToggleGroupVolume(SoundGroup::Music, MusicEnabled(),
                    Instance()->voiceChat_ ? kMusicUnderVoice : kDefaultLevel);
}

// Both groups are worked out anew from the switches. With effects on and music off, starting voice
// chat puts effects at -20 and leaves music silent.
void AudioManager::SetVoiceChatEnabled(bool enabled) {
  if (!Instance()) return;
  Instance()->voiceChat_ = enabled;
  OnUpdateSound();
  OnUpdateMusic();
}

void AudioManager::SetBackground(GetMusic* music) {
  // Must come before OnBackgroundVolumeChanged, which finds the source through background() and
  // would otherwise adjust the earlier music.
  music_ = music;
  QString track = MatchStatics::InGame() ? BoardMusic() : QString();
  // Covers both being outside a match and a board theme that names no music.
  if (track.isEmpty()) track = MenuMusic();
  OnBackgroundVolumeChanged();
  music->source.clip = GetClip(track);
  music->source.loop = true;
  music->source.Play();
}
