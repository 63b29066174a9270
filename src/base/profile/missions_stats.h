#pragma once

#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/social/mission_progress.h"
#include "engine/record.h"
#include "framework/library/j_date_time.h"
#include "game/common/season_levels.h"

struct SeasonPassProgress {
  QString Id;
  int Progress = 0;  // Season experience.
  JDateTime StartDate;
  JDateTime EndDate;
  std::vector<int> ClaimedNormalRewardLevels;
  std::vector<int> ClaimedPremiumRewardLevels;

  // 0-based.
  int CurrentLevel() const { return common::SeasonLevel(Progress); }
  // The size that the level bar divides by; from level 29 on it stays at 247.
  float CurrentLevelEXP() const {
    const float k = std::floor(2.0f * (std::pow(1.032f, float(CurrentLevel())) * 1.032f));
    return std::clamp(std::floor(k * 61.5f), 0.0f, 247.0f);
  }
  float LastLevelPercentage() const {
    const int within = int(Progress - common::SeasonBandStart(Progress));
    return std::fmod(float(within), CurrentLevelEXP()) / CurrentLevelEXP();
  }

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
