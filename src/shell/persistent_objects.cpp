#include "app/audio_manager.h"
#include "app/game_statics.h"
#include "engine/component.h"
#include "shell/scene_builders.h"

void BuildPersistentObjects(Component& root) {
  GameStatics::Initialize();
  root.Add<AudioManager>();
}
