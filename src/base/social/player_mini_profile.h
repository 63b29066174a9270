#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/social/guild_records.h"
#include "base/social/social_network.h"
#include "framework/library/j_date_time.h"

struct PlayerMiniProfile;

// The short user record of chat posts and best-friend entries.
struct UserInfo {
  QString UserId;
  QString AvatarUrl;
  QString DisplayName;
  QString Caption;
  bool Blocked = false;

  static UserInfo Of(const PlayerMiniProfile& profile);

  RECORD(UserInfo, UserId, AvatarUrl, DisplayName, Caption, Blocked)
};

enum class FriendStatus { Default, Friends, RequestSent, RequestRecieved, Blocked };

// How the local player stands with another.
struct FriendStatusResult {
  FriendStatus Status = FriendStatus::Default;
  QString RequestId;  // Of the received request that waits for an answer.
  RECORD(FriendStatusResult, Status, RequestId)
};

// Another player's public profile.
struct PlayerMiniProfile {
  std::vector<QString> PurchasedSeasonPasses;
  QString UserId = "----";
  QString PlayerId;
  QString AvatarUrl = "----";
  QString DisplayName = "----";
  QString Caption = "----";
  std::optional<UserInfo> BestFriend;
  qint64 Coins = 0;
  qint64 Gems = 0;
  QString RoomName;      // The friendly room that the player is in.
  bool Liked = false;    // By the local player.
  bool Blocked = false;  // This player has blocked the local player.
  FriendStatusResult FriendshipStatus;
  SocialNetwork::PlayerState State = SocialNetwork::PlayerState::Offline;
  int Experience = 0;
  int ItemsCount = 0;
  QString GuildId;
  std::vector<QString> GuildInvites;
  PlayerGuildRequests GuildRequests;

  bool HasSeasonPass() const;
  int Level() const;
  float LevelProgress() const;

  RECORD(PlayerMiniProfile, PurchasedSeasonPasses, UserId, PlayerId, AvatarUrl, DisplayName,
         Caption, BestFriend, Coins, Gems, RoomName, Liked, Blocked, FriendshipStatus, State,
         Experience, ItemsCount, GuildId, GuildInvites, GuildRequests)
};

// The mini profiles of the current match's players, by user id, as `GameStatics` keeps them.
inline std::map<QString, std::shared_ptr<const PlayerMiniProfile>> MatchMiniProfiles;

struct FriendRequest {
  QString RequestId;
  PlayerMiniProfile SenderProfile;
  JDateTime DateCreated;
  RECORD(FriendRequest, RequestId, SenderProfile, DateCreated)
};

struct GetFriendListResponse {
  std::vector<PlayerMiniProfile> FriendList;
  RECORD(GetFriendListResponse, FriendList)
};

struct FetchFriendRequestsResponse {
  QString ResponseCode;
  std::vector<FriendRequest> RequestsList;
  RECORD(FetchFriendRequestsResponse, ResponseCode, RequestsList)
};

struct FriendShortProfile {
  QString PlayerId;
  QString AvatarUrl;
  QString DisplayName;
  RECORD(FriendShortProfile, PlayerId, AvatarUrl, DisplayName)
};
