#pragma once

#include <vector>

#include "engine/instance.h"
#include "engine/sound.h"

namespace gameplay {

using AudioClips = std::vector<AudioClip>;

enum class PuckSFX { EnterGroup, Enter, Fall, HitPuck, HitWall };
enum class StrikerSFX { Enter, Leave, Fall, Drag, HitPuck, HitWall };
enum class PowderSFX { Splash };
enum class uiSFX {
  Foul,
  RedCovered,
  Won,
  Lost,
  Message,
  PlayerSpinnerStart,
  PlayerSpinnerRotate,
  PlayerSpinnerBubble,
  PlayerSpinnerEnd
};

// How loud a contact sounds: its impulse squared over 8100, full from an impulse of 90.
float ContactVolume(float impulse_squared);

// The sounds of one flick table. Every caller checks first that there is one.
class GameSfxManager : public Component, public Instancer<GameSfxManager> {
  Q_OBJECT

 public:
  GameSfxManager();

  static GameSfxManager* Instance() { return Instancer<GameSfxManager>::Instance(); }

  // After `delay` seconds of game time, or at once.
  void PlayClip(const AudioClip& clip, float volumeScale = 1, float delay = 0);
  void PlayRandom(const AudioClips& targetClips, float volumeScale = 1, float delay = 0);
  void PlayPuckSFX(PuckSFX sfx, float volumeScale = 1, float delay = 0);
  void PlayStrikerSFX(StrikerSFX sfx, float volumeScale = 1, float delay = 0);
  void PlayPowderSFX(PowderSFX sfx, float volumeScale = 1, float delay = 0);
  void PlayUiSFX(uiSFX sfx, float volumeScale = 1, float delay = 0);
  void ToggleTimerSound(bool active);

  AudioClips puckGroupEnter, puckEnter, puckFall, puckPuckHit, puckWallHit, strikerFall,
      strikerPuckHit, strikerWallHit, strikerDrag, strikerEnter, strikerLeave, powderSplash;
  AudioClip timer, foul, redCovered, won, lost, message, playerSpinnerStart, playerSpinnerRotate,
      playerSpinnerBubble, playerSpinnerEnd;

 private:
  void OnStart() override;

  AudioSource sfxAudioSource{SoundGroup::SFX};
  AudioSource timerAudioSource{SoundGroup::SFX};
};

// Loads `sound/<folder>/<name>_<i>.wav` for i from 1 up to `count`.
AudioClips LoadClips(const QString& folder_and_name, int count);

}  // namespace gameplay
