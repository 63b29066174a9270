#pragma once

#include "engine/screen.h"
#include "match_ui/themes/board_theme.h"

struct BattlegroundStats;

// Chooses the battleground of the match and lays it under the table.
class ThemeSpawner : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  VIEW_STATE(BoardTheme*, spawnedTheme, nullptr)
  // Where the table has the board: canvas units, and canvas units to a board unit.
  VIEW_STATE(QPointF, boardCenter)
  VIEW_STATE(double, boardScale, 1)

 public:
  static inline const QString DefaultBattlegroundId = "Battleground_Normal_0";

  ThemeSpawner() : Screen(Layer::Scene) {}

  // Never empty.
  static QString ChooseBattlegroundId();
  // An unknown id gives the catalogue's first battleground; null when it holds none.
  static const BattlegroundStats* FindBattleground(const QString& id);

  void PlaceBoard(QPointF center, double scale);

 private:
  void OnCreate() override;
  void OnEnable() override;
};
