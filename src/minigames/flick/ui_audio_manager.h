#pragma once

#include "engine/instance.h"
#include "engine/sound.h"

namespace Pelmora {

// The one holder of the interface's own sounds, which a scene's buttons can play. A second one
// that starts while the first lives takes itself away.
class TSK_UiAudioManager : public Component, public Instancer<TSK_UiAudioManager> {
  Q_OBJECT

 public:
  static TSK_UiAudioManager* Instance() { return Instancer<TSK_UiAudioManager>::Instance(); }

  // Once over whatever plays; nothing for a missing clip.
  void PlaySound(const AudioClip& clip) { PlaySound(clip, 1); }
  void PlaySound(const AudioClip& clip, float volume);

  AudioSource audioSource{SoundGroup::SFX};

 private:
  void OnStart() override;
};

// A record that carries nothing.
struct TessikData {};

}  // namespace Pelmora
