#include "app/audio_manager.h"
#include "engine/component.h"
#include "shell/scene_builders.h"

void BuildMatchScene(Component& root) { root.Add<GetMusic>(); }
