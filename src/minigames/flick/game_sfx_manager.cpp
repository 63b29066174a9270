/*
 * Plays a flick game's effects: single clips for the interface, a random pick from a list for
 * pieces and powder, and one looping source for the timer. The play calls end in one place, which
 * drops missing clips and handles delays. The volume helper turns the strength of a contact into a
 * scale for these calls.
 */
#include "minigames/flick/game_sfx_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"

namespace gameplay {

// The volume grows with the square of the impulse: 45 gives 2025 / 8100 = 0.25, and from 90
// upwards it stays at 1.
float ContactVolume(float impulse_squared) { return std::min(impulse_squared / 8100, 1.0f); }

GameSfxManager::GameSfxManager() {
  setObjectName("GameSfxManager");
  SetInstance(this);
}

void GameSfxManager::OnStart() {
  SetInstance(this);
  timerAudioSource.clip = timer;
  timerAudioSource.loop = true;
  timerAudioSource.Stop();
}

void GameSfxManager::PlayClip(const AudioClip& clip, float volumeScale, float delay) {
  if (!clip) return;
  if (delay > 0) {
    // Whole milliseconds, as a delayed play has always waited.
    const double wait = std::floor(delay * 1000) / 1000;
    // The clip is captured by value, because the caller's reference may be gone when the wait
    // ends.
    After(wait, [this, clip, volumeScale] { sfxAudioSource.PlayOneShot(clip, volumeScale); });
    return;
  }
  sfxAudioSource.PlayOneShot(clip, volumeScale);
}

void GameSfxManager::PlayRandom(const AudioClips& targetClips, float volumeScale, float delay) {
  if (targetClips.empty()) return;
  // Relies on Range leaving out its upper end, as an index equal to the size would lie past the
  // list.
  PlayClip(targetClips[Random::Shared().Range(0, int(targetClips.size()))], volumeScale, delay);
}

void GameSfxManager::PlayPuckSFX(PuckSFX sfx, float volumeScale, float delay) {
  // The enum's value is the index, so this order has to follow PuckSFX; a value outside the list
  // plays nothing.
  const AudioClips* lists[] = {&puckGroupEnter, &puckEnter, &puckFall, &puckPuckHit, &puckWallHit};
  const int index = static_cast<int>(sfx);
  if (index >= 0 && index < int(std::size(lists))) PlayRandom(*lists[index], volumeScale, delay);
}

void GameSfxManager::PlayStrikerSFX(StrikerSFX sfx, float volumeScale, float delay) {
  const AudioClips* lists[] = {&strikerEnter, &strikerLeave,   &strikerFall,
                               &strikerDrag,  &strikerPuckHit, &strikerWallHit};
  const int index = static_cast<int>(sfx);
  if (index >= 0 && index < int(std::size(lists))) PlayRandom(*lists[index], volumeScale, delay);
}

void GameSfxManager::PlayPowderSFX(PowderSFX sfx, float volumeScale, float delay) {
  if (sfx == PowderSFX::Splash) PlayRandom(powderSplash, volumeScale, delay);
}

void GameSfxManager::PlayUiSFX(uiSFX sfx, float volumeScale, float delay) {
  const AudioClip* clips[] = {&foul,
                              &redCovered,
                              &won,
                              &lost,
                              &message,
                              &playerSpinnerStart,
                              &playerSpinnerRotate,
                              &playerSpinnerBubble,
                              &playerSpinnerEnd};
  const int index = static_cast<int>(sfx);
  if (index >= 0 && index < int(std::size(clips))) PlayClip(*clips[index], volumeScale, delay);
}

// Acts only on a change, so repeated calls with the same value neither restart the loop nor stop
// it twice. Until OnStart has set the clip, it does nothing.
void GameSfxManager::ToggleTimerSound(bool active) {
  if (!timerAudioSource.clip) return;
  if (active && !timerAudioSource.IsPlaying()) timerAudioSource.Play();
  if (!active && timerAudioSource.IsPlaying()) timerAudioSource.Stop();
}

// File numbers start at 1 and a clip that fails to load is left out: with a count of 3 and no
// second file, the list holds two clips. A random pick therefore never lands on a gap.
AudioClips LoadClips(const QString& folder_and_name, int count) {
  AudioClips clips;
  for (int i = 1; i <= count; ++i) {
    if (AudioClip clip = Sound::Load(folder_and_name + "_" + QString::number(i))) {
      clips.push_back(std::move(clip));
    }
  }
  return clips;
}

}  // namespace gameplay
