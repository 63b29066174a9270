#include "engine/component.h"
#include "shell/scene_builders.h"

void BuildMatchScene(Component& root) {}
