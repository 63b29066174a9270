/*
 * Registers the first manager to start, makes later ones destroy themselves, and plays clips over
 * each other through one source.
 */
#include "minigames/flick/ui_audio_manager.h"

namespace Pelmora {

void TSK_UiAudioManager::OnStart() {
  if (TSK_UiAudioManager* first = Instance(); first && first != this) {
    Destroy();
    return;
  }
  SetInstance(this);
}

void TSK_UiAudioManager::PlaySound(const AudioClip& clip, float volume) {
  if (clip) audioSource.PlayOneShot(clip, volume);
}

}  // namespace Pelmora
