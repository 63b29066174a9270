#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/record.h"
#include "framework/library/j_date_time.h"

struct MissionProgress {
  QString Id;
  int Progress = 0;
  bool IsComplete = false;
  RECORD(MissionProgress, Id, Progress, IsComplete)
};

struct SeasonPassProgress {
  QString Id;
  int Progress = 0;  // Season experience.
  JDateTime StartDate;
  JDateTime EndDate;
  std::vector<int> ClaimedNormalRewardLevels;
  std::vector<int> ClaimedPremiumRewardLevels;
  RECORD(SeasonPassProgress, Id, Progress, StartDate, EndDate, ClaimedNormalRewardLevels,
         ClaimedPremiumRewardLevels)
};

// The player's progress in the season and its missions.
struct MissionsStats {
  std::vector<MissionProgress> DailyMissions;
  std::vector<MissionProgress> WeeklyMissions;
  std::optional<SeasonPassProgress> SeasonPass;
  std::vector<QString> CompletedMissionIds;  // Not yet celebrated on screen.
  RECORD(MissionsStats, DailyMissions, WeeklyMissions, SeasonPass, CompletedMissionIds)
};
