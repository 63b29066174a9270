#pragma once

#include <memory>
#include <vector>

#include "base/social/gift_info.h"
#include "base/social/guild_records.h"
#include "game/looks/stats.h"

// Shard balances, by the kind of cosmetic they buy.
struct Shards {
  int Battlegrounds = 0;
  int Cardbacks = 0;
  int Characters = 0;
  int Gifts = 0;
  int Marbles = 0;
  int Frames = 0;

  int Of(ShardType type) const;

  RECORD(Shards, Battlegrounds, Cardbacks, Characters, Gifts, Marbles, Frames)
};

// The server's note of the last wallet change. Two notes with the same time are the same change.
struct BalanceChange {
  QString Reason;
  qint64 Time = 0;
  RECORD(BalanceChange, Reason, Time)
};

// Marks a player who has come back after a long absence.
struct ChurnData {
  QString Dum_Date;  // Empty for everybody else.
  int TOTAL = 0;
  int percentage = 0;
  RECORD(ChurnData, Dum_Date, TOTAL, percentage)
};

struct TaskDetails {
  bool IsClaimed = false;
  RECORD(TaskDetails, IsClaimed)
};

struct BattlePassProgress {
  QString Id;
  int GamesPlayed = 0;
  int Progress = 0;
  std::vector<TaskDetails> Tasks;
  RECORD(BattlePassProgress, Id, GamesPlayed, Progress, Tasks)
};

// The signed-in player's statistics and wallet. The server is their author: a newer record
// replaces the held one whole.
struct ProfileStats {
  static constexpr const char* FLAG_CREATE_PROFILE = "Created_Profile";
  static constexpr const char* FLAG_SEEN_LINK_ACCOUNT = "Seen_Link_Account";
  static constexpr const char* FLAG_STARTER_REWARD_CLAIMED = "Claimed_Starter_Reward";

  int Wins = 0;
  int Games = 0;
  int FriendlyGames = 0;
  int Kills = 0;
  qint64 MaxCoinsCollected = 0;
  qint64 AllTimeCoinsCollected = 0;
  qint64 AllTimeSpent = 0;
  qint64 Coins = 0;
  qint64 Gems = 0;
  int VoiceTickets = 0;
  bool PurchasedFromStore = false;
  ::Shards Shards;
  BalanceChange LastBalanceChange;
  int CurrentMysteryBoxes = 0;
  int TotalPurchasedMysteryBoxes = 0;
  JDateTime LastFreeMysteryBoxTime;
  std::vector<QString> RewardedMesteryBoxesIDs;
  int FriendsLimit = 35;
  int Friends = 0;
  int Likes = 0;
  BattlePassProgress BattlePass;
  int Experience = 0;
  int ItemsCount = 0;
  int LastClaimedLevelReward = 1;
  QString GuildId;
  int AdsWatched = 0;
  JDateTime LastAdTime;
  int LastGiftIndex = -1;
  JDateTime LastGiftTime;
  JDateTime LastDailyGift;
  JDateTime LastWeeklyGift;
  int DailyClaimCount = -1;
  std::vector<GiftInfo> ReceivedGifts;
  JDateTime SkipEventsUntil;
  std::vector<QString> RegisteredEvents;
  ::ChurnData ChurnData;
  bool FinishedCreatingAccount = false;
  int DisplayNameChanges = 2;
  QString CurrentDeviceId;
  int TotalPurchaseValue = 0;
  std::vector<QString> BoughtOffers;
  std::vector<QString> PurchasedSeasonPasses;
  int LastSevenDaysRewardClaimedIndex = 0;
  QString SevenDaysRewardsId;
  JDateTime LastSevenDaysRewardClaimedDate;
  JDateTime LastChurnClaimedDate;
  JDateTime FirstChurnClaimedDate;
  int LastChurnClaimedIndex = 0;
  std::vector<QString> ProfileFlags;
  JDateTime ActiveNoAdsPurchaseTime;  // When the bought period ends.
  JDateTime NoAdsBundleOfferEndDate;

  int Level() const;
  float LevelProgress() const;
  QString LevelProgressText() const;

  // False while the guild's members have not come: the leader is offered nothing until then.
  bool IsGuildLeader() const;
  // The members of the player's guild as far as they have come; the guild manager installs it.
  static inline std::shared_ptr<const GuildPlayers> (*GuildMembers)() = nullptr;
  // A guild has two ranks, and every action belongs to the leader. The server decides again.
  bool HasGuildActionPermission(GuildMemberActions) const { return IsGuildLeader(); }
  GuildmemberRank GetGuildmemberRank() const {
    return IsGuildLeader() ? GuildmemberRank::Leader : GuildmemberRank::Member;
  }

  bool CanWatchAd() const;
  bool HasNoAdsBundle() const;
  bool HasNoAdsBundleOffer() const;
  bool IsEventRegistered(const QString& eventId) const;
  bool HasSeasonPass() const;
  bool ShouldApplyFirstGameSegmentFeature() const;

  // Days claimed of the calendar that runs now; a new calendar starts over.
  int LastSevenDaysRewardClaimedIndexGetter() const;
  bool CanClaimeLastSevenDaysReward() const;
  int CurrentChurnDay() const;  // 0 is the day of the first claim.
  bool CanClaimChurnReward() const;

  // Also writes a new flag to the database, without waiting for the result.
  void AddFlag(const QString& flag);

  RECORD(ProfileStats, Wins, Games, FriendlyGames, Kills, MaxCoinsCollected, AllTimeCoinsCollected,
         AllTimeSpent, Coins, Gems, VoiceTickets, PurchasedFromStore, Shards, LastBalanceChange,
         CurrentMysteryBoxes, TotalPurchasedMysteryBoxes, LastFreeMysteryBoxTime,
         RewardedMesteryBoxesIDs, FriendsLimit, Friends, Likes, BattlePass, Experience, ItemsCount,
         LastClaimedLevelReward, GuildId, AdsWatched, LastAdTime, LastGiftIndex, LastGiftTime,
         LastDailyGift, LastWeeklyGift, DailyClaimCount, ReceivedGifts, SkipEventsUntil,
         RegisteredEvents, ChurnData, FinishedCreatingAccount, DisplayNameChanges, CurrentDeviceId,
         TotalPurchaseValue, BoughtOffers, PurchasedSeasonPasses, LastSevenDaysRewardClaimedIndex,
         SevenDaysRewardsId, LastSevenDaysRewardClaimedDate, LastChurnClaimedDate,
         FirstChurnClaimedDate, LastChurnClaimedIndex, ProfileFlags, ActiveNoAdsPurchaseTime,
         NoAdsBundleOfferEndDate)
};
