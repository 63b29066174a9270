#include "match_ui/sandbox/sandbox_bootstrap.h"

#include "app/game_statics.h"
#include "engine/scenes.h"
#include "game/seats/player.h"
#include "match_ui/in_game_ui_manager.h"

Routine SandboxBootstrap::AfterMatchStarts() {
  co_await Until([] { return Player::All().size() == rules::kSeats; });
  for (Player* seat : Player::All()) seat->idle = seat->playerIndex != 0;
  InGameUIManager::Instance()->set_sandbox(true);
}

Routine SandboxBootstrapSceneLoader::Load() {
  co_await Frames(2);
  // Before the load, as the scene chooses its theme and its music from these.
  GameStatics::SetSpectating(false);
  GameStatics::IsOffline = GameStatics::InGame = true;
  GameStatics::SelectedGameType = GameStatics::GameType::Training;
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) {
    if (scene == SceneId::Match) World::Scene()->Add<SandboxBootstrap>();
    Destroy();
  });
  Scenes::Load(SceneId::Match);
}
