/*
 * Keeps three switches as integers in the stored settings, and tells the audio manager after a
 * sound or music change has been stored.
 */
#include "menu/settings/pelmora_setting.h"

#include "app/audio_manager.h"
#include "engine/stored_settings.h"

namespace {
// A switch that was never stored counts as on; any stored value but 1 is off.
bool IsOn(const char* key) { return StoredSettings::GetInt(key, 1) == 1; }
}  // namespace

bool PelmoraSetting::SfxEnabled() { return IsOn("Sfx-Enabled"); }

void PelmoraSetting::SetSfxEnabled(bool on) {
  StoredSettings::SetInt("Sfx-Enabled", on);
  AudioManager::OnUpdateSound();
}

bool PelmoraSetting::MusicEnabled() { return IsOn("Music-Enabled"); }

void PelmoraSetting::SetMusicEnabled(bool on) {
  StoredSettings::SetInt("Music-Enabled", on);
  AudioManager::OnUpdateMusic();
}

bool PelmoraSetting::UseNewCards() { return IsOn("UseNewCards"); }

void PelmoraSetting::SetUseNewCards(bool on) { StoredSettings::SetInt("UseNewCards", on); }
