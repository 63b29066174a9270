#include "app/audio_manager.h"
#include "engine/component.h"
#include "shell/scene_builders.h"

void BuildMenuScene(Component& root) { root.Add<GetMusic>(); }
