#include "engine/component.h"
#include "shell/scene_builders.h"

void BuildMenuScene(Component& root) {}
