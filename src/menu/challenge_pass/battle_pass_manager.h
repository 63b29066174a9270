#pragma once

#include <QVariantList>

#include "base/catalogue/passes.h"
#include "base/profile/profile_stats.h"
#include "economy/rewards.h"
#include "framework/library/main_timer.h"
#include "framework/panels/level_two_panel.h"

class StartUpRewards;

// The challenge: a time-boxed tournament with one criterion, its own tables, a limit on the
// matches that count, and five targets that each unlock a reward. The server counts the points and
// grants the rewards into the player's record; the page shows the criterion, the matches left, the
// five-segment bar, the tasks and the time left, and the home screen sums up what was granted since
// the last visit.
class BattlePassManager : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // English and Arabic; empty for a criterion without texts, whose title is the match limit.
  VIEW_STATE(QStringList, title)
  VIEW_STATE(QStringList, info)
  VIEW_STATE(int, maxGames)
  VIEW_STATE(int, gamesLeft)
  VIEW_STATE(double, gamesFill, 1)
  VIEW_STATE(double, progressFill)
  // Per segment: fill (0 to 1) and active (its marker lit).
  VIEW_STATE(QVariantList, segments)
  // Per task: target, picture, amount (English, Arabic) and done.
  VIEW_STATE(QVariantList, tasks)
  VIEW_STATE(bool, active)
  VIEW_PART(MainTimer, timer)

 public:
  static constexpr int kRows = 5;
  static constexpr auto kReportedPassKey = "BattlePassID";
  static constexpr auto kReportedIndexKey = "BattlePassClaimedIndex";
  static constexpr auto kShownIndexKey = "BattlePassClaimedTaskIndix";
  static constexpr auto kShownPassKey = "LastBattleBassId";

  struct Bar {
    double fill = 0;
    std::vector<double> segments = std::vector<double>(kRows, 0.0);
    std::vector<bool> lit = std::vector<bool>(kRows, false);
  };
  // The bar and its segments at `points`, of targets that rise task by task.
  static Bar FillAt(const std::vector<BattlePassTask>& tasks, int points);
  // The title and the description of a criterion, English then Arabic; empty for one without.
  static QStringList TitleOf(BattlePassData::BattlePasseCriteria criterion, int cardValue);
  static QStringList InfoOf(BattlePassData::BattlePasseCriteria criterion, int cardValue);
  // The rewards of `tasks` claimed in `record` after task `seen`, merged by kind; `seen` becomes
  // the last of them.
  static std::vector<Reward> ClaimedSince(const std::vector<BattlePassTask>& tasks,
                                          const BattlePassProgress& record, int& seen);

  BattlePassManager();

  // Shows the page, or says that no challenge runs.
  static void Open();
  // Sums up the task rewards granted since the summary last showed, on the home screen's queue;
  // false when there were none.
  static bool CheckBattlePassRewards(StartUpRewards& shower);

  void CheckBattlePass();
  // A developer's aid: shows the page as if the record held `points`.
  // A developer's action: shows the challenge as if the record had `testProgress` points.
  void TestProgress();
  int testProgress = 0;

 private:
  void OnCreate() override;
  void Report(int task, const QString& passId);
};
