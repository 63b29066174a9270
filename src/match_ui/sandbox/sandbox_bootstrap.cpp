/*
 * Starts an offline training match in which the seat with player index 0 is the one left active.
 * The loader prepares the setup, subscribes to the scene event and only then asks for the match
 * scene; once that has loaded, it adds the bootstrap to it and destroys itself. The bootstrap
 * waits for the seats, idles the others and fills in a board with music if the scene has none.
 */
#include "match_ui/sandbox/sandbox_bootstrap.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "engine/scenes.h"
#include "engine/stored_settings.h"
#include "game/looks/unlockables.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "match_ui/themes/theme_spawner.h"

Routine SandboxBootstrap::AfterMatchStarts() {
  // The loop below visits only the players that exist at that moment, so a seat that joined later
  // would not be idled.
  co_await Until([] { return Player::All().size() == rules::kSeats; });
  for (Player* seat : Player::All()) seat->idle = seat->playerIndex != 0;
  InGameUIManager::Instance()->set_sandbox(true);
  EnsureBoardIsSpawned();
}

void SandboxBootstrap::EnsureBoardIsSpawned() {
  ThemeSpawner* spawner = World::Scene()->Find<ThemeSpawner>();
  if (!spawner || spawner->spawnedTheme()) return;
  const auto& boards = Unlockables::Shipped().Battlegrounds;
  const auto board = std::ranges::find_if(
      boards, [](const BattlegroundStats& each) { return !each.boardTemplate.isEmpty(); });
  if (board == boards.end()) return;
  const std::optional<ThemeTemplate> chosen = BoardTheme::ReadTemplate(board->boardTemplate);
  if (!chosen) return;
  spawner->Spawn(*chosen);
  PlayBoardMusic(*board);
}

void SandboxBootstrap::PlayBoardMusic(const BattlegroundStats& stats) {
  AudioSource* music = AudioManager::Instance() ? AudioManager::Instance()->background() : nullptr;
  if (!music) return;
  music->Stop();
  QString clip = stats.music;
  const char* key = AudioManager::SETTINGS_KEY_BACKGROUND_MUSIC;
  if (clip.isEmpty() && StoredSettings::HasKey(key)) clip = StoredSettings::GetString(key);
  // An empty track list gives an empty string here, and the table then stays silent, as the old
  // music has already been stopped.
  if (clip.isEmpty()) clip = AudioManager::BackgroundMusicClips.value(0);
  if (clip.isEmpty()) return;
  music->clip = AudioManager::GetClip(clip);
  music->Play();
}

Routine SandboxBootstrapSceneLoader::Load() {
  co_await Frames(2);
  // The scene chooses its theme and its music from the setup that it is handed.
  MatchSetup setup = MatchSetup::Current();
  setup.mode = MatchStatics::GameType::Training;
  setup.offline = true;
  setup.seated = true;
  // Subscribed before the load begins, so the event cannot be missed. The first scene to load ends
  // this loader, whichever scene it is.
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) {
    if (scene == SceneId::Match) World::Scene()->Add<SandboxBootstrap>();
    Destroy();
  });
  LoadMatchScene(setup);
}
