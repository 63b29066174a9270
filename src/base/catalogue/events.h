#pragma once

#include <vector>

#include "base/catalogue/reward_item.h"
#include "base/catalogue/tier.h"

// A contest with registration, tiers of its own and a leaderboard.
struct Events {
  using Dimensions = ImageDimensions;

  struct EventPlayerReward {
    std::vector<QString> RewardIds;
    RECORD(EventPlayerReward, RewardIds)
  };

  struct EventRewrds {
    qint64 CoinsAmount = 0;
    qint64 GemsAmount = 0;
    std::vector<RewardItem> Items;
    RECORD(EventRewrds, CoinsAmount, GemsAmount, Items)
  };

  QString EventId;
  QString ScoreFormat = "{0}";
  JDateTime StartDate;
  JDateTime EndDate;
  Dimensions LogoDimensions;
  Dimensions BackLogoDimensions;
  Dimensions RulesDimensions;
  Dimensions SplashDimensions;
  QString MinVersion;
  QString MaxVersion;
  QString SponsorUserId;
  std::vector<QString> Titles;
  int GameType = 0;
  std::vector<QString> Rule;
  std::vector<EventPlayerReward> eventPlayerRewards;
  std::vector<EventRewrds> Rewards;  // By final place, the winner's first.
  int CardValue = 0;
  int Price = 0;  // The registration fee in gems.
  std::vector<Tier> Tiers;
  QString BorderHex;
  QString SliceHex;

  bool IsActive() const {
    return IsAppVersionWithin(MinVersion, MaxVersion) && IsNowBetween(StartDate, EndDate);
  }

  bool IsRegistrationActive() const;
  // For two days after the end, until the player has seen the page on this device.
  bool IsRewardPageActive() const;

  RECORD(Events, EventId, ScoreFormat, StartDate, EndDate, LogoDimensions, BackLogoDimensions,
         RulesDimensions, SplashDimensions, MinVersion, MaxVersion, SponsorUserId, Titles, GameType,
         Rule, eventPlayerRewards, Rewards, CardValue, Price, Tiers, BorderHex, SliceHex)
};
