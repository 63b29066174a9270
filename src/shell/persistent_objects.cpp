#include "engine/component.h"
#include "shell/scene_builders.h"

void BuildPersistentObjects(Component& root) {}
