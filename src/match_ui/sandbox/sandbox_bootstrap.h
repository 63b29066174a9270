#pragma once

#include "engine/component.h"

struct BattlegroundStats;

// For developers: turns the match scene into a training match in which only the local seat moves,
// without the online controls. No screen of the game leads here.
class SandboxBootstrap : public Component {
  Q_OBJECT

 public:
  // When the scene's spawner holds no battleground, the catalogue's first that has a board, with
  // its music.
  static void EnsureBoardIsSpawned();
  // The board's own music, else the player's track, else the first track.
  static void PlayBoardMusic(const BattlegroundStats& stats);

 private:
  void OnCreate() override { Start(AfterMatchStarts()); }
  Routine AfterMatchStarts();
};

// Loads the sandbox in place of whatever scene is open. Add it to the persistent objects.
class SandboxBootstrapSceneLoader : public Component {
  Q_OBJECT

 private:
  void OnStart() override { Start(Load()); }
  Routine Load();
};
