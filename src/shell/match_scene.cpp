#include "app/audio_manager.h"
#include "engine/component.h"
#include "game/table/match_table.h"
#include "shell/scene_builders.h"

void BuildMatchScene(Component& root) {
  root.Add<GetMusic>();
  root.Add<MatchTable>(root.Add<GameManager>());
}
