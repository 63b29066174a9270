/*
 * Loads the volumes and the hints switch when enabled, and stores them when disabled; changes in
 * between reach the audio at once but not the settings.
 */
#include "match_ui/popups/in_game_options.h"

#include "app/audio_manager.h"
#include "engine/stored_settings.h"

void InGameOptions::OnEnable() {
  const int hints = StoredSettings::GetInt("hints", 1);
  // Any other stored number leaves the switch as it was.
  if (hints == 0 || hints == 1) set_isHintsOn(hints);
  // Going through the slider handlers clamps the stored volumes to 0 to 1 and applies them to the
  // audio.
  OnSliderChanged(StoredSettings::GetFloat("soundeffects", 1));
  OnMusicSliderChanged(StoredSettings::GetFloat("background", 1));
}

void InGameOptions::OnDisable() {
  StoredSettings::SetFloat("soundeffects", sound());
  StoredSettings::SetFloat("background", background());
  StoredSettings::SetInt("hints", isHintsOn());
}

void InGameOptions::OnSliderChanged(double value) {
  set_sound(std::clamp(value, 0.0, 1.0));
  AudioManager::OnSoundEffectsVolumeChanged(float(sound()));
  AudioManager::SoundEffectsVolumeSwitched.Raise(float(sound()));
}

void InGameOptions::OnMusicSliderChanged(double value) {
  set_background(std::clamp(value, 0.0, 1.0));
  AudioManager::OnBackgroundVolumeChanged(float(background()));
}
