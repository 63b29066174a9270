#include "engine/component.h"
#include "shell/scene_builders.h"

void BuildSignInScene(Component& root) {}
