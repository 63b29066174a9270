#pragma once

#include "engine/screen.h"
#include "game/table/match_table.h"
#include "match_ui/themes/board_theme.h"

struct BattlegroundStats;
struct MatchSetup;

// Chooses the battleground of the match and lays it under the table.
class ThemeSpawner : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  VIEW_STATE(BoardTheme*, spawnedTheme, nullptr)
  VIEW_PART(TableLayout, layout)

 public:
  static inline const QString DefaultBattlegroundId = "Battleground_Normal_0";

  explicit ThemeSpawner(MatchTable* table);

  // The battleground of a match set up so: a friendly room's, the tier's, or the one the local
  // player has equipped. Empty for the default.
  static QString ThemeFor(const MatchSetup& setup);
  // The match's own, or the default; never empty.
  static QString ChooseBattlegroundId();
  // An unknown id gives the catalogue's first battleground; null when it holds none.
  static const BattlegroundStats* FindBattleground(const QString& id);

  // Lays this battleground in place of none.
  void Spawn(const ThemeTemplate& chosen);

 private:
  void OnCreate() override;
  void OnEnable() override;

  void FollowMatch();
  void FollowPawns();
  void FitTheme();

  MatchTable* table_;
};
