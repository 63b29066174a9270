/*
 * Checks the arithmetic behind the season and challenge bars on hand-made records, with neither a
 * server nor a running app.
 */
#include <gtest/gtest.h>

#include "base/profile/missions_stats.h"
#include "menu/challenge_pass/battle_pass_manager.h"

namespace {

// The level bar: its size is 123 to level 11, 184 to 21, then 246; from level 29 it reads 247, so
// the fraction is taken of 247 while the level still moves every 246.
TEST(SeasonLevelBar, ExperienceTurnsIntoTheLevelsSizeAndTheShareDone) {
  // The rows stand on both sides of each step: 12 levels of 123 end at 1476, 10 of 184 at 3316 and
  // 7 of 246 at 5038. There the share is what 5038 - 3316 = 1722 leaves when divided by 247, which
  // is 240; 246 points later it is 239.
  const struct {
    int progress;
    float size, fraction;
  } cases[] = {
      {0, 123, 0},
      {1475, 123, 122 / 123.0f},
      {1476, 184, 0},
      {3315, 184, 183 / 184.0f},
      {3316, 246, 0},
      {5037, 246, 245 / 246.0f},
      {5038, 247, 240 / 247.0f},
      {5284, 247, 239 / 247.0f},
  };
  for (const auto& c : cases) {
    SeasonPassProgress record;
    record.Progress = c.progress;
    EXPECT_EQ(record.CurrentLevelEXP(), c.size) << c.progress;
    EXPECT_NEAR(record.LastLevelPercentage(), c.fraction, 1e-5) << c.progress;
  }
}

std::vector<BattlePassTask> Targets(const QString& reward = "Coin") {
  std::vector<BattlePassTask> tasks;
  for (int target : {10, 20, 30, 40, 50}) tasks.push_back({target, reward, 100});
  return tasks;
}

TEST(ChallengeBar, FillsTheSegmentUnderWayAndLightsThosePassed) {
  // At 25 of 50 points the whole bar is half full, and so is the third segment, which runs from 20
  // to 30. At 20 the second is already lit, as a target counts once reached. Points beyond 50 add
  // nothing.
  const struct {
    int points;
    double fill;
    std::vector<double> segments;
    std::vector<bool> lit;
  } cases[] = {
      {0, 0, {0, 0, 0, 0, 0}, {false, false, false, false, false}},
      {25, 0.5, {1, 1, 0.5, 0, 0}, {true, true, false, false, false}},
      {20, 0.4, {1, 1, 0, 0, 0}, {true, true, false, false, false}},
      {60, 1, {1, 1, 1, 1, 1}, {true, true, true, true, true}},
  };
  for (const auto& c : cases) {
    const BattlePassManager::Bar bar = BattlePassManager::FillAt(Targets(), c.points);
    EXPECT_NEAR(bar.fill, c.fill, 1e-9) << c.points;
    EXPECT_EQ(bar.segments, c.segments) << c.points;
    EXPECT_EQ(bar.lit, c.lit) << c.points;
  }
}

// Two claimed tasks of 100 coins each are one line of 200; what was summed up is not again.
TEST(ChallengeSummary, MergesTheClaimedRewardsAndShowsEachOnce) {
  BattlePassProgress record;
  record.Id = "hunter";
  record.Tasks = {{true}, {true}, {false}};
  // -1 means nothing summed up yet; the call moves `seen` to the index of the last claimed task.
  int seen = -1;
  const std::vector<Reward> first = BattlePassManager::ClaimedSince(Targets(), record, seen);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].RewardType, GenericRewardType::Coins);
  EXPECT_EQ(first[0].Amount, 200);
  EXPECT_EQ(seen, 1);
  EXPECT_TRUE(BattlePassManager::ClaimedSince(Targets(), record, seen).empty());
  record.Tasks[2].IsClaimed = true;
  // Gems instead of coins, and 100 rather than 300, show that only the third task is counted now.
  const std::vector<Reward> next = BattlePassManager::ClaimedSince(Targets("Gems"), record, seen);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].RewardType, GenericRewardType::Gem);
  EXPECT_EQ(next[0].Amount, 100);
  EXPECT_EQ(seen, 2);
}

}  // namespace
