#include "app/audio_manager.h"
#include "engine/component.h"
#include "shell/scene_builders.h"

void BuildSignInScene(Component& root) { root.Add<GetMusic>(); }
