#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>

#include "engine/callback.h"

class QColor;
class QImage;
struct AuditLog;
struct ChurnData;
struct FetchGuildProfileData;
struct FriendsStates;
struct FriendStates;
struct GameStats;
struct GuildProfileData;
struct IAPurchaseResponseV2;
struct InventoryItem;
struct MysteryBoxRewardInfo;
struct NewFetchThreadMessagesResponse;
struct NewThreadMessage;
struct PlayerInventory;
struct PlayerMiniProfile;
struct RedeemedSorvanePlusItems;
struct ProfileStats;
struct PurchaseCloudLogData;
struct PurchaseInfo;
struct PurchasePayload;
struct RewardItemsInfo;
struct UserInfo;

// The game's cloud functions, one operation each. A call ends in one of its two callbacks, in a
// later frame, unless a scene change drops it; either may be empty. Nothing is retried. A failure's
// number is the status where the caller can act on it, and -1 otherwise. A record passed by pointer
// is null when the reply had none.
class PelmoraCloudMethods {
 public:
  PelmoraCloudMethods() = delete;

  using EndGameResult = Callback<const ProfileStats&>;
  using ClaimRewardResult = Callback<int>;
  using ClaimRewardItemsResult = Callback<const RewardItemsInfo&>;
  using ClaimMysteryBoxResult = Callback<const MysteryBoxRewardInfo&>;
  using BuyItemResult = Callback<const ProfileStats&, const InventoryItem&>;
  using ExchangeShardsResult = Callback<const InventoryItem&>;
  using IAPurchaseResult = Callback<const ProfileStats&, const PlayerInventory&>;
  using GetMiniProfileResult = Callback<const PlayerMiniProfile&>;
  using GetUserInfoResult = Callback<const UserInfo&>;
  using GetFriendsStatesResult = Callback<const FriendsStates&>;
  using GetPlayerStateResult = Callback<const FriendStates&>;
  using GetPlayerInventoryResult = Callback<const PlayerInventory&>;
  using GetChurnDataResult = Callback<const ChurnData&>;
  using ChangeDisplayNameResult = Callback<int>;
  using OptionalRewardsResult = Callback<const RewardItemsInfo*>;
  using GuildProfileDataCallback = Callback<const GuildProfileData&>;
  using GuildProfileDataWithresponseCodeCallback = Callback<const GuildProfileData*, int>;
  using FetchGuildProfileDataCallback = Callback<const FetchGuildProfileData&>;
  using AuditLogCallback = Callback<const AuditLog&>;
  using NewFetchThreadMessagesResponseCallback = Callback<const NewFetchThreadMessagesResponse&>;
  using SpriteCallback = Callback<const QImage&>;
  using SpriteWithUserCallback = Callback<const QImage&, const QString& /*userId*/>;
  using SpriteWithColorCallback = Callback<const QImage&, const QColor&>;
  using FrameCallback = Callback<int /*index*/, int /*level*/>;

  enum class FreeMysteryBoxType { Daily, Threshold };
  enum ChangeDisplayNameResponse {
    Success = 200,
    ReachedChangeLimit = 222,
    BadRequest = 400,
    Faulted = 401,
  };

  static QString CLOUD_BASE_URL();

  // Matches. EnterGame fails with 215 when the fee cannot be paid.
  static void EnterGame(const QString& tierId, VoidCallback onComplete, IntegerCallback onFailed);
  static void FriendlyGameEnd(VoidCallback onComplete = {}, VoidCallback onFailed = {});
  // These two write the lobby type into `gameStats`.
  static void WinGame(const QString& tierId, GameStats& gameStats, EndGameResult onComplete,
                      IntegerCallback onFailed);
  static void LoseGame(const QString& tierId, GameStats& gameStats, EndGameResult onComplete,
                       IntegerCallback onFailed);

  // Rewards. 218 means that one was claimed before.
  static void ClaimReward(const QString& rewardId, const QString& tierId,
                          ClaimRewardResult onComplete, IntegerCallback onFailed);
  static void ClaimEventReward(const QString& eventId, ClaimRewardItemsResult onComplete,
                               IntegerCallback onFailed);
  static void ClaimRewardItems(const QString& rewardId, ClaimRewardItemsResult onComplete,
                               IntegerCallback onFailed);
  static void ClaimSevenDaysRewardItems_V2(int watchAds, ClaimRewardItemsResult onComplete,
                                           IntegerCallback onFailed);
  // 211 is a wrong code, 214 a used one.
  static void ClaimRedeemCode(const QString& code, ClaimRewardItemsResult onComplete,
                              IntegerCallback onFailed);
  static void ClaimChurnRewardItems(int bundleIndex, int segment, ClaimRewardItemsResult onComplete,
                                    IntegerCallback onFailed);
  static void ClaimSeasonPassReward(int rewardsParentIndex, const QString& rewardType,
                                    int rewardIndex, ClaimRewardItemsResult onComplete,
                                    IntegerCallback onFailed);
  static void TestMissionsStats(int testNumber, ClaimRewardItemsResult onComplete,
                                IntegerCallback onFailed);
  static void ClaimLevelUpReward(ClaimRewardItemsResult onComplete, IntegerCallback onFailed);
  static void ClaimRewardedMysteryBox_V2(ClaimRewardItemsResult onComplete,
                                         IntegerCallback onFailed);
  static void ClaimFreeMysteryBox(FreeMysteryBoxType type, ClaimMysteryBoxResult onComplete,
                                  IntegerCallback onFailed);

  // Purchases. Too little money is 218 for an item and 212 for the others.
  static void BuyItem(const QString& itemId, const QString& itemType, const QString& otherPlayerId,
                      int watchAds, BuyItemResult onComplete, IntegerCallback onFailed);
  static void BuyMysteryBox(const QString& mysteryBoxId, ClaimRewardItemsResult onComplete,
                            IntegerCallback onFailed);
  static void ExchangeShards(const QString& listingId, ExchangeShardsResult onComplete,
                             IntegerCallback onFailed);
  static void BuyBundle(const QString& bundleId, const PurchaseInfo* purchaseInfo,
                        IAPurchaseResult onComplete, IntegerCallback onFailed);
  static void RedeemSorvanePlusItems(const RedeemedSorvanePlusItems& redeemedItems,
                                     IAPurchaseResult onComplete, IntegerCallback onFailed);
  static void UseVoiceTicket(VoidCallback onComplete, VoidCallback onFailed);
  static void SkipSeasonPassLevel(VoidCallback onComplete, VoidCallback onFailed);
  // Completes with false when the server had this payload already.
  static void SavePurchasePayload(const PurchasePayload& payload, BooleanCallback onComplete,
                                  StringCallback onFailed);
  static void ProcessIAPV2(const PurchasePayload& payload,
                           const nlohmann::ordered_json& purchaseDetails,
                           const PurchaseCloudLogData* logData,
                           Callback<const IAPurchaseResponseV2*> onComplete,
                           StringCallback onFailed);

  // The player's own account. `onDropped` tells of a fetch that a scene change has cut off.
  static void GetPlayerInventory(GetPlayerInventoryResult onComplete, IntegerCallback onFailed,
                                 VoidCallback onDropped = {});
  static void UpdateDefaultItems(GetPlayerInventoryResult onComplete);
  // Completes with the reply's text, which must never be logged.
  static void GetVivoxToken(StringCallback onComplete, StringCallback onFailed);
  // Without a name or a signed-in user, nothing is sent and nothing is called.
  static void ChangePlayerName(const QString& newName, ChangeDisplayNameResult onComplete);
  // Completes with the status. Without a signed-in user these two do nothing.
  static void UpdateProfileV2(IntegerCallback onComplete, StringCallback onFailed);
  static void UpdateMissionStats();
  static void DeleteProfile(VoidCallback onComplete, VoidCallback onFailed);
  static void GuestLinkAccountComplete(VoidCallback onComplete = {}, VoidCallback onFailed = {});

  // Other players. A mini profile is also kept in GameStatics::PlayerMiniProfiles.
  static void GetPlayerMiniProfile(const QString& playerFirebaseId,
                                   GetMiniProfileResult onComplete = {},
                                   StringCallback onFailed = {});
  static void GetPlayerUserInfo(const QString& playerFirebaseId, GetUserInfoResult onComplete,
                                StringCallback onFailed);
  static void GetFriendsStates(GetFriendsStatesResult onComplete, StringCallback onFailed);
  static void GetPlayerState(const QString& userId, GetPlayerStateResult onComplete,
                             StringCallback onFailed);
  // Without friends, nothing is sent and nothing is called.
  static void NotifyFriends(VoidCallback onComplete, VoidCallback onFailed = {});
  static void NudgePlayer(const QString& otherPlayerId, VoidCallback onComplete = {},
                          VoidCallback onFailed = {});
  static void LikePlayer(const QString& otherPlayerId, BooleanCallback onComplete,
                         VoidCallback onFailed);

  // Avatar strings as pictures; no function is called. `onPreSuccess` gets a built-in picture to
  // show meanwhile. Only an uploaded picture arrives later: all else comes inside the call.
  static void GetUserAvatar(const QString& avatarName, const QString& userId,
                            SpriteCallback onSuccess, VoidCallback onFailed = {},
                            SpriteCallback onPreSuccess = {});
  static void GetUserAvatarWithUser(const QString& avatarName, const QString& userId,
                                    SpriteWithUserCallback onSuccess, VoidCallback onFailed = {},
                                    SpriteWithUserCallback onPreSuccess = {});
  static void GetFullUserAvatar(const QString& avatarName, const QString& userId,
                                SpriteCallback onSuccess, VoidCallback onFailed = {},
                                SpriteCallback onPreSuccess = {});
  static void GetGuildAvatar(const QString& avatarName, const QString& guildId,
                             SpriteWithColorCallback onSuccess, VoidCallback onFailed = {},
                             SpriteWithColorCallback onPreSuccess = {});
  // Without an avatar it gives frame 0, and then calls `onFailed` too.
  static void GetUserAvatarFrame(const QString& avatarName, FrameCallback onSuccess,
                                 VoidCallback onFailed = {}, FrameCallback onPreSuccess = {});

  // Single features.
  static void NoAdsBundleOfferEnd(VoidCallback onComplete, VoidCallback onFailed = {});
  static void GetChurnData(GetChurnDataResult onComplete, IntegerCallback onFailed);
  static void RegisterEvent(const QString& eventId, VoidCallback onComplete, VoidCallback onFailed);
  static void MarkSystemMailAsRead(const QString& mailId, OptionalRewardsResult onComplete,
                                   StringCallback onFailed);
  static void MiniGamesRegisterUser(const QString& miniGameId, VoidCallback onComplete = {},
                                    StringCallback onFailed = {});
  static void MiniGamesSubmitMiniGame(const QString& miniGameId, const nlohmann::ordered_json& data,
                                      VoidCallback onComplete, StringCallback onFailed);
  static void MiniGamesBuyStoreItem(const QString& miniGameId, int storeIndex,
                                    const QString& itemId, OptionalRewardsResult onComplete,
                                    StringCallback onFailed);
  static void MiniGamesClaimMissions(const QString& miniGameId, OptionalRewardsResult onComplete,
                                     StringCallback onFailed);
  // Needs no sign-in, and completes whatever happens.
  static void SendLogs(const QString& logs, const QString& userId, const QString& screen,
                       VoidCallback onComplete);

  // Guilds. Unlike the calls above, these show the message of a refusal themselves.
  static void CreateGuild(const QString& guildName, const QString& guildDescription,
                          const QString& guildPrivacy, GuildProfileDataCallback onComplete,
                          VoidCallback onFailed);
  // An empty text leaves its field as it is; `isEmbtyDescription` clears the description.
  static void UpdateGuildData(const QString& guildId, const QString& guildName,
                              bool isEmbtyDescription, const QString& guildDescription,
                              const QString& guildPrivacy, const QString& avatarUrl,
                              GuildProfileDataCallback onComplete, VoidCallback onFailed);
  static void GuildInvite(const QString& guildId, const QString& playerName,
                          const QString& invitedplayerAvatarUrl, const QString& invitedPlayerId,
                          VoidCallback onComplete, VoidCallback onFailed);
  // These two fail with 0 when no status came.
  static void JoinGuild(const QString& guildId, const QString& playerName,
                        const QString& playerAvatarUrl, GuildProfileDataCallback onComplete,
                        GuildProfileDataWithresponseCodeCallback onFailed);
  static void PlayerAccept_RejectGuildInvite(const QString& guildId,
                                             const QString& invitedPlayerName,
                                             const QString& invitedPlayerAvatarUrl, bool accepted,
                                             VoidCallback onComplete, IntegerCallback onFailed);
  static void Accept_RejectGuildRequest(const QString& guildId, const QString& invitedPlayerName,
                                        const QString& invitedPlayerAvatarUrl,
                                        const QString& invitedPlayerId, bool accepted,
                                        VoidCallback onComplete, VoidCallback onFailed);
  // Raises `LeftGuild` before it calls `onComplete`.
  static void LeaveGuild(const QString& guildId, const QString& playerName,
                         const QString& playerAvatarUrl, VoidCallback onComplete,
                         VoidCallback onFailed, bool isLastMember);
  static inline Event<> LeftGuild;
  // These four name the member who is acted on.
  static void KickFromGuild(const QString& guildId, const QString& name, const QString& avatarUrl,
                            const QString& playerId, VoidCallback onComplete,
                            VoidCallback onFailed);
  static void PromoteGuildPlayer(const QString& guildId, const QString& name,
                                 const QString& avatarUrl, const QString& playerId,
                                 VoidCallback onComplete, VoidCallback onFailed);
  static void MuteGuildPlayer(const QString& guildId, const QString& name, const QString& avatarUrl,
                              const QString& playerId, VoidCallback onComplete,
                              VoidCallback onFailed);
  static void UnmuteGuildPlayer(const QString& guildId, const QString& name,
                                const QString& avatarUrl, const QString& playerId,
                                VoidCallback onComplete, VoidCallback onFailed);
  static void PinMessage(const QString& guildId, const NewThreadMessage& message,
                         VoidCallback onComplete, VoidCallback onFailed);
  static void UnpinMessage(const QString& guildId, VoidCallback onComplete, VoidCallback onFailed);
  static void DeleteGuildMessage(const QString& messageId, VoidCallback onComplete,
                                 VoidCallback onFailed);
  // `lastKey` is empty for the first page, then the page before's NextPageKey.
  static void FetchGuilds(const QString& lastKey, const QString& guildPrivacy,
                          FetchGuildProfileDataCallback onComplete, VoidCallback onFailed);
  static void SearchGuilds(const QString& searchText, FetchGuildProfileDataCallback onComplete,
                           VoidCallback onFailed);
  static void FetchAuditLog(const QString& lastKey, AuditLogCallback onComplete,
                            VoidCallback onFailed);
  static void FetchMessages(const QString& lastKey, const QString& messagesId,
                            NewFetchThreadMessagesResponseCallback onComplete,
                            VoidCallback onFailed);
  // A read of the database, not a function.
  static void GetGuildProfileData(const QString& guildId, GuildProfileDataCallback onComplete,
                                  VoidCallback onFailed);
};
