#pragma once

#include <array>

#include "engine/screen.h"
#include "menu/leaderboards/leaderboard_rows.h"

// The ranking tab: the four general boards, each its first 30 rows with the first three on a
// podium and the player's own row pinned below while its place is out of sight.
class LeaderboardPanel : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // The board shown, in the order of the toggles: weekly coins, weekly wins, likes, all-time coins.
  VIEW_STATE(int, board, -1)
  // Places 1 to 3; an empty entry for a place that no row holds.
  VIEW_STATE(QVariantList, podium)
  // Places 4 and beyond.
  VIEW_STATE(QVariantList, rows)
  // The player's own row, empty when the board does not list them.
  VIEW_STATE(QVariantMap, own)
  // Where the own row stands in `rows`, or -1 when it is on the podium or absent.
  VIEW_STATE(int, ownIndex, -1)
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, failed)
  VIEW_STATE(bool, empty)

 public:
  static constexpr int kAllTimeCoins = 3;
  // The nodes under "Leaderboards_V2"; the likes toggle has always read the all-time board.
  static constexpr std::array<const char*, 4> kBoards = {"WeeklyCoins", "WeeklyWins",
                                                         "AllTimeLikes", "AllTimeCoins"};

  LeaderboardPanel() : Screen(Layer::Scene) {}

  void FetchLeaderboards();
  // Shows a board with the rows it has now, and again whenever its read completes.
  Q_INVOKABLE void Pick(int board);
  Q_INVOKABLE void Retry();
  Q_INVOKABLE void OpenProfile(const QString& userId);

  // For the gallery and tests: the rows that a read brought.
  void Take(int board, std::vector<LeadrboardEntry> rows);

 private:
  enum class Read { None, Reading, Done, Failed };
  struct Board {
    std::vector<LeadrboardEntry> rows;
    Read read = Read::None;
  };

  void OnEnable() override;
  void Generate();

  std::array<Board, 4> boards_;
};
