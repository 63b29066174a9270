#pragma once

#include <vector>

#include "base/catalogue/passes.h"
#include "base/catalogue/products.h"

// The app switches of one platform.
struct RemoteConfigValues {
  QString CurrentVersion;
  bool DisableAds = false;
  QString DisableAdsVersion;
  bool ForceUpdate = false;
  bool ShowAdAfterMessageV2 = false;
  int MessageThresholdBeforeAd = 0;
  int OnlinePlayThresholdBeforeAd = 0;
  RECORD(RemoteConfigValues, CurrentVersion, DisableAds, DisableAdsVersion, ForceUpdate,
         ShowAdAfterMessageV2, MessageThresholdBeforeAd, OnlinePlayThresholdBeforeAd)
};

struct RemoteConfig {
  RemoteConfigValues Android;
  RemoteConfigValues iOS;

  const RemoteConfigValues& UsedConfigs() const { return Android; }

  RECORD(RemoteConfig, Android, iOS)
};

// The player level at which each feature opens.
struct FeatureUnlockLevels {
  int Currencies = 0;
  int Store = 0;
  int YourGift = 0;
  int OfflineMode = 0;
  int Complex = 0;
  int OnlineMode = 0;
  int Challenges = 0;
  int QuickMode = 0;
  int Events = 0;
  int Leaderboard = 0;
  int Chat = 0;
  int Offers = 0;
  int Exchange = 0;
  int SeasonPass = 0;
  int StartTutorial = 0;
  int SendFreeGift = 0;
  RECORD(FeatureUnlockLevels, Currencies, Store, YourGift, OfflineMode, Complex, OnlineMode,
         Challenges, QuickMode, Events, Leaderboard, Chat, Offers, Exchange, SeasonPass,
         StartTutorial, SendFreeGift)
};

// How often a guest is asked to link an account.
struct ThresholdsData {
  int FirstGuestGameCountThreshold = 0;
  int GuestGameCountThreshold = 0;
  int GuestAdsWatchThreshold = 0;  // 0 or less turns this prompt off.
  RECORD(ThresholdsData, FirstGuestGameCountThreshold, GuestGameCountThreshold,
         GuestAdsWatchThreshold)
};

struct ScheduledMaintenanceData {
  JDateTime StartDate;
  JDateTime EndDate;
  QString MinVersion;
  QString MaxVersion;

  bool IsActive() const {
    return IsAppVersionWithin(MinVersion, MaxVersion) && IsNowBetween(StartDate, EndDate);
  }

  RECORD(ScheduledMaintenanceData, StartDate, EndDate, MinVersion, MaxVersion)
};

// Coin gifts between players.
struct GiftData {
  int GiftAmount = 0;
  int DailyLimit = 0;
  RECORD(GiftData, GiftAmount, DailyLimit)
};

// A quick-chat phrase of the match screen.
struct InstantMessage {
  std::vector<QString> LocalizedMessage;
  RECORD(InstantMessage, LocalizedMessage)
};

// A free gift of the store, as the server grants it: its currencies and any other rewards.
struct StoreGiftData : NoAdsBundleData {
  std::vector<RewardItem> Items;
  RECORD_WITH_BASE(StoreGiftData, NoAdsBundleData, Items)
};

struct WeeklyGift {
  StoreGiftData Daily_Gift_V3;
  NoAdsBundleData Weekly_Gift_V4;
  RECORD(WeeklyGift, Daily_Gift_V3, Weekly_Gift_V4)
};

struct GuildData {
  int MaxPlayer = 0;
  int Price = 0;
  JDateTime StartTime;
  std::vector<MissionDataObject> WeeklyMissions;
  std::vector<int> LevelsExperience;
  int RefreshCooldown = 0;
  RECORD(GuildData, MaxPlayer, Price, StartTime, WeeklyMissions, LevelsExperience, RefreshCooldown)
};
