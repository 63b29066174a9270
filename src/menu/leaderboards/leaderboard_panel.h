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
  // Places 4 and beyond, as the rows of the fixed pools that show them.
  VIEW_PART(ObjectList, rows)
  // The player's own row, empty when the board does not list them.
  VIEW_STATE(QVariantMap, own)
  // Where the own row stands in `rows`, or -1 when it is on the podium or absent.
  VIEW_STATE(int, ownIndex, -1)
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, failed)
  VIEW_STATE(bool, empty)

 public:
  static constexpr int kAllTimeCoins = 3;
  static constexpr int BASIC_ENTRY_POOL_COUNT = 47;
  static constexpr int LEADER_ENTRY_POOL_COUNT = 3;
  // The nodes under "Leaderboards_V2"; the likes toggle has always read the all-time board.
  static constexpr std::array<const char*, 4> kBoards = {"WeeklyCoins", "WeeklyWins",
                                                         "AllTimeLikes", "AllTimeCoins"};

  LeaderboardPanel();

  // How far the pinned own row is pushed down out of sight, at most its height: fully shown
  // while the own row is above the list or near its bottom, hidden while it stands in the middle
  // of the list. `y` is the own row's middle above the list's bottom edge, `listHeight` the
  // height of the list's view; the bands are laid out for a list 600 high and scale with it.
  Q_INVOKABLE static double PinnedBarPush(double y, double listHeight, double barHeight);
  // Where the list scrolls to show the own row at `index` among the rows, from 0 at its top to 1.
  Q_INVOKABLE static double MyEntryPosition(int index);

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
  // Made once when the tab is first shown, and only shown, hidden and filled afterwards.
  ObjectPooler<LeaderboardEntry>* basicPool_ = nullptr;
  ObjectPooler<LeaderboardEntry>* leaderPool_ = nullptr;
  LeaderboardEntry* basicOwn_ = nullptr;
  LeaderboardEntry* leaderOwn_ = nullptr;
};
