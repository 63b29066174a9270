#pragma once

#include <vector>

#include "base/social/player_mini_profile.h"
#include "engine/callback.h"

// The addresses of the friend calls and of the ban checks, taken from the functions' base address
// once, the first time that one is asked for.
struct SocialSystemSettings {
  QString AddFriendUrl;
  QString RemoveFriendUrl;
  QString AcceptFriendRequestUrl;
  QString RejectFriendRequestUrl;
  QString GetFriendListUrl;
  QString FetchFriendRequestsUrl;
  QString ReportAndBlockUrl;
  QString CheckPlayerBansUrl;
  QString GetPlayerBansUrl;
  QString CheckDeviceBansUrl;

  static const SocialSystemSettings& Get();
};

// The one way to change who the player's friends are: requests, answers, unfriending, blocking and
// unblocking. It keeps no friends of its own; results go to the callbacks, each called at most
// once, on the main thread. Only the loaded block list changes here, and BlockListChanged says so.
class FriendListManager {
 public:
  FriendListManager() = delete;

  using FriendListLoadedResult = Callback<const std::vector<PlayerMiniProfile>&>;
  using FriendRequestFetchResult = Callback<const std::vector<FriendRequest>&>;
  using FailCallback = Callback<SocialNetwork::ErrorCode>;

  static inline Event<> BlockListChanged;
  static void NotifyBlockListChanged() { BlockListChanged.Raise(); }

  // An empty list when the player has no friends.
  static void GetFriendList(FriendListLoadedResult onComplete, FailCallback onFailCallback);
  static void FetchFriendRequests(FriendRequestFetchResult onComplete, FailCallback onFailCallback);
  // With the status: 201 is a request sent, 216 a full friend list.
  static void AddFriend(const QString& otherPlayerId, IntegerCallback onComplete,
                        FailCallback onFailCallback);
  static void RemoveFriend(const QString& friendUserId, VoidCallback onComplete,
                           FailCallback onFailCallback);
  // With the status: 200 is accepted, 216 a full friend list.
  static void AcceptRequest(const QString& requestId, IntegerCallback onComplete,
                            FailCallback onFailCallback);
  static void RejectRequest(const QString& requestId, VoidCallback onComplete,
                            FailCallback onFailCallback);
  static void ReportAndBlock(const QString& otherPlayerId, const QString& otherPlayerName,
                             VoidCallback onComplete, FailCallback onFailCallback);
  // A write of the player's own block list, not a function.
  static void UnBlockPlayer(const QString& otherPlayerId, VoidCallback onComplete,
                            FailCallback onFailCallback);
};
