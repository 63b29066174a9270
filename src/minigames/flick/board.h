#pragma once

#include <QVector3D>
#include <vector>

#include "engine/component.h"
#include "minigames/flick/score_effect_player.h"

namespace gameplay {

// A point of the table with a turn, as the board's marks are.
struct BoardPoint {
  QVector3D position;
  float angle = 0;
};

// A pocket of a pocket board game, with the flourishes that would play when it scores. The flick
// games have none, and a pocket is inert: neither its set-up, its scoring nor its mouth does
// anything.
class Pocket {
 public:
  std::vector<ScoreEffectPlayer*> effectPlayers;
};

// The table's marks: where each player's striker and slider stand, and a pocket game's pockets
// and powder.
class Board : public Component {
  Q_OBJECT

 public:
  static constexpr float BOARD_WIDTH = 15;
  static constexpr int MAX_POWDER_LEVEL = 3;

  std::vector<BoardPoint> spawnPoints;
  std::vector<BoardPoint> slidersPoints;
  std::vector<Pocket*> pockets;
  // Shown one more for each powder level.
  std::vector<bool> powderLevels;
  BoardPoint tutorialPuckPosition;

  void Init() {}
  // A pocket's flourishes need no set-up.
  void InitScoreEffects() {}
  const std::vector<Pocket*>& GetPockets() const { return pockets; }
  int GetPocketIndex(const Pocket* pocket) const;
  // Out of range is logged and taken as player 0.
  const BoardPoint& GetSpawnPointForPlayer(int playerIndex) const;
  const BoardPoint& GetSliderPositionForPlayer(int playerIndex) const;
  void SetPowderLevel(int powderLevel);
  const BoardPoint& GetTutorialPuckPosition() const { return tutorialPuckPosition; }
};

}  // namespace gameplay
