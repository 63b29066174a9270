/*
 * Connects the settings view to the stores that hold the preferences. A change goes to its store
 * first, and Refresh then reads all the shown values back, so the view shows what was stored and
 * not what was asked for. Music tracks are stored by name and turned into an index in the current
 * list when needed.
 */
#include "menu/settings/settings_page.h"

#include "account/player/pelmora_player.h"
#include "app/audio_manager.h"
#include "app/online_manager.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/stored_settings.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/language.h"
#include "menu/settings/pelmora_setting.h"
#include "social/blocks/block_list.h"

namespace {

const QStringList& Tracks() { return AudioManager::BackgroundMusicClips; }

// -1 for a stored name that is no track any more.
int CurrentTrack() {
  return int(Tracks().indexOf(
      StoredSettings::GetString(AudioManager::SETTINGS_KEY_BACKGROUND_MUSIC, Tracks().value(0))));
}

}  // namespace

void LanguageSwitch::Select(int language) const {
  // Choosing the language already in use neither sets it again nor logs an event.
  if (language == Language::Current()) return;
  Language::Set(language);
  // Asked after Set, so the event names the new language.
  OnlineManager::LogEvent("Language_Selected", "Language",
                          Language::IsArabic() ? "Arabic" : "English");
}

void SettingsPage::Refresh() {
  set_sfx(PelmoraSetting::SfxEnabled());
  set_music(PelmoraSetting::MusicEnabled());
  set_newCards(PelmoraSetting::UseNewCards());
  set_vibrations(FeedbackManager::HapticsEnabled());
  // An unknown track shows the first one's title. The last part of the clip's path makes the key:
  // "Music/Calm" gives "Track-Calm".
  set_track("Track-" + Tracks().value(std::max(CurrentTrack(), 0)).section('/', -1));
  set_isTester(PelmoraPlayer::MiniProfile().EnableDebugFeatures);
}

void SettingsPage::SetSfx(bool on) {
  PelmoraSetting::SetSfxEnabled(on);
  Refresh();
}

void SettingsPage::SetMusic(bool on) {
  PelmoraSetting::SetMusicEnabled(on);
  Refresh();
}

void SettingsPage::SetNewCards(bool on) {
  PelmoraSetting::SetUseNewCards(on);
  Refresh();
}

void SettingsPage::SetVibrations(bool on) {
  FeedbackManager::SetHapticsEnabled(on);
  Refresh();
}

void SettingsPage::NextMusic() {
  // With three tracks, index 2 gives 3, which wraps to 0. An unknown track, -1, also leads to 0.
  const int next = CurrentTrack() + 1;
  PlayTrack(next < Tracks().size() ? next : 0);
}

void SettingsPage::PreviousMusic() { PlayTrack(std::max(CurrentTrack() - 1, 0)); }

void SettingsPage::PlayTrack(int index) {
  // Guards the indexing below, since both callers can pass 0 for an empty list.
  if (Tracks().isEmpty()) return;
  const AudioManager* audio = AudioManager::Instance();
  if (AudioSource* source = audio ? audio->background() : nullptr) {
    source->clip = AudioManager::GetClip(Tracks()[index]);
    source->Play();
  }
  // The choice is stored even when there is no audio source to play it now.
  StoredSettings::SetString(AudioManager::SETTINGS_KEY_BACKGROUND_MUSIC, Tracks()[index]);
  Refresh();
}

void SettingsPage::ShowBlockList() { LevelThreeParent::Get<BlockList>()->Show(); }

void SettingsPage::ShowAdInspector() { Ads::Instance()->ShowAdInspector(); }
