#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/catalogue/bundle_data.h"
#include "base/catalogue/events.h"
#include "base/catalogue/exchange_data.h"
#include "base/catalogue/item.h"
#include "base/catalogue/mystery_box_data.h"
#include "base/catalogue/passes.h"
#include "base/catalogue/products.h"
#include "base/catalogue/reward_data.h"
#include "base/catalogue/tier.h"
#include "base/catalogue/tuning.h"

// The stamp that tells whether a cached catalogue is still current.
struct GameDataState {
  qint64 Timestamp = 0;
  bool UseCache = true;
  RECORD(GameDataState, Timestamp, UseCache)
};

// The catalogue: one document of the server that tunes the whole client. Translated texts in it
// are lists, English first and Arabic second.
struct GameData {
  static constexpr const char* SETTINGS_CACHE_KEY = "GAME_DATA_CACHE";

  enum class DatabaseFetchMethod { None, SDK, Requests };

  struct CustomSplash {
    QString MinVersion;
    QString MaxVersion;
    JDateTime StartDate;
    JDateTime EndDate;
    ImageDimensions Dimensions;
    AssetBundleData AssetBundle;

    bool IsActive() const {
      return IsAppVersionWithin(MinVersion, MaxVersion) && IsNowBetween(StartDate, EndDate);
    }

    RECORD(CustomSplash, MinVersion, MaxVersion, StartDate, EndDate, Dimensions, AssetBundle)
  };

  JDateTime FirstGameSegmentCutoffDate;
  int ChatMessagesLimit = 0;
  std::vector<Tier> Tiers;
  ItemData Items;
  std::vector<InAppPurchase> InAppPurchases;
  std::vector<InAppPurchase> GemPurchases;
  std::vector<VoiceTicktesIAP> VoiceTicketPurchases;
  std::vector<BundlePurchase> BundlePurchases;
  std::vector<Offer> Offers;
  FirstTimeOffer FirstTimeOfferV2;
  std::vector<int> LevelsExperience;  // Ascending; entry i ends level i + 1.
  std::vector<RewardData> Rewards;
  WeeklyGift RewardsItems;
  std::vector<InstantMessage> InstantMessages;
  ::RemoteConfig RemoteConfig;
  std::vector<QString> ReservedPlayerNames;  // In lower case, to catch every capitalisation.
  ::GiftData GiftData;
  std::vector<QString> PrevUsers;  // Whose chat messages show in the administrator's style.
  std::vector<::Events> Events;
  CustomSplash Splash;
  ScheduledMaintenanceData ScheduledMaintenance;
  ::ExchangeData ExchangeData;
  std::vector<MysteryBoxData> MysteryBoxes;
  FeatureUnlockLevels UnlockLevels;
  std::vector<BundleData> Bundles;
  std::vector<SorvanePlusItem> SorvanePlusItems;
  SorvanePlusVersion SorvanePlusVersions;
  DatabaseFetchMethod ForceDatabaseFetchMethod = DatabaseFetchMethod::None;
  std::optional<GameDataState> State;
  std::vector<BattlePassData> BattlePassesV2;
  std::vector<SeasonPassData> SeasonPasses;
  std::vector<MissionDataObject> DailyMissions;
  std::vector<MissionDataObject> WeeklyMissions;
  std::vector<MissionDataObject> TestDailyMissions;
  std::vector<MissionDataObject> TestWeeklyMissions;
  std::vector<SeasonPassRewards> SeasonPassesRewards;
  std::vector<Pelmora_RewardItemDataObject> SevenDaysLoginRewardData;
  std::vector<SevenDaysLoginRewardDataObject> SevenDaysLoginDataObjects;
  std::vector<Pelmora_RewardItemDataObject> ChurnMysteryRewards;
  std::vector<Pelmora_RewardItemDataObjectList> ChurnBundleRewards;
  ::NoAdsBundleData NoAdsBundleData;
  ::GuildData GuildData;
  ::ThresholdsData ThresholdsData;
  bool IsFacebookEnabled = false;
  float BannerClampValue = 78;
  bool IAPLocalLog = false;
  QString AppleSignInMinVer;
  // The app store's price of a product in a currency other than dollars, in cents: by product
  // id, then by currency code. A product without one is sold in dollars.
  std::map<QString, std::map<QString, qint64>> StorePrices;

  // Each of these is the first match in list order, or null.
  const SevenDaysLoginRewardDataObject* ActiveSevenDaysLoginDataObject() const;
  const BattlePassData* ActiveBattlePass() const;
  const SeasonPassData* ActiveSeasonPass() const;
  const SeasonPassRewards* ActiveSeasonPassRewards() const;
  const InAppPurchase* FindIAPWithId(const QString& productId) const;
  const Offer* FindOfferWithId(const QString& productId) const;
  const BundleData* FindBundleWithId(const QString& bundleId) const;

  bool IsNameReserved(const QString& name) const;
  // The entry of LevelsExperience nearest to this index; 0 without a table.
  int GetExperieceForLevel(int level) const;
  bool CanShowSorvanePlus() const;
  bool CanShowAppleReviewItems() const { return false; }

  RECORD(GameData, FirstGameSegmentCutoffDate, ChatMessagesLimit, Tiers, Items, InAppPurchases,
         GemPurchases, VoiceTicketPurchases, BundlePurchases, Offers, FirstTimeOfferV2,
         LevelsExperience, Rewards, RewardsItems, InstantMessages, RemoteConfig,
         ReservedPlayerNames, GiftData, PrevUsers, Events, Splash, ScheduledMaintenance,
         ExchangeData, MysteryBoxes, UnlockLevels, Bundles, SorvanePlusItems, SorvanePlusVersions,
         ForceDatabaseFetchMethod, State, BattlePassesV2, SeasonPasses, DailyMissions,
         WeeklyMissions, TestDailyMissions, TestWeeklyMissions, SeasonPassesRewards,
         SevenDaysLoginRewardData, SevenDaysLoginDataObjects, ChurnMysteryRewards,
         ChurnBundleRewards, NoAdsBundleData, GuildData, ThresholdsData, IsFacebookEnabled,
         BannerClampValue, IAPLocalLog, AppleSignInMinVer, StorePrices)
};
