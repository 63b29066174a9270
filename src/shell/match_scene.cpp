#include "app/audio_manager.h"
#include "engine/component.h"
#include "game/table/match_table.h"
#include "match_ui/themes/theme_spawner.h"
#include "shell/scene_builders.h"

void BuildMatchScene(Component& root) {
  root.Add<GetMusic>();
  root.Add<ThemeSpawner>(root.Add<MatchTable>(root.Add<GameManager>()));
}
