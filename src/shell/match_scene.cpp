#include "app/audio_manager.h"
#include "game/table/match_table.h"
#include "match_ui/developer/testing_buttons.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "match_ui/themes/theme_spawner.h"
#include "shell/scene_builders.h"

void BuildMatchScene(Component& root) {
  // The table, the seats and what lies over them would take several frames' time to make in one;
  // they come over the frames in which the loading screen still covers them.
  const Screen::ViewsOverFrames gradually;
  root.Add<GetMusic>();
  auto* game = root.Add<GameManager>(SetupOfMatchScene());
  root.Add<ThemeSpawner>(root.Add<MatchTable>(game));
  root.Add<InGameUIManager>(game);
  if (PELMORA_DEVELOPER) root.Add<TestingButtons>();
}
