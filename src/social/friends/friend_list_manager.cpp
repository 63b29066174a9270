/*
 * Carries out the player's friend actions as signed-in posts to cloud functions and hands each
 * result to the caller's callbacks. The function calls fill in a FriendCall, whose Send maps a
 * missing user, a missing token and a transport error to an error code, while each method's own
 * onReply decides what an answer means. UnBlockPlayer goes another way and writes to the database
 * directly. The shared state touched here is the local player's block list, which changes after
 * the server has confirmed and before BlockListChanged is raised.
 */
#include "social/friends/friend_list_manager.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "backend/firebase_database_client.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/json.h"
#include "framework/library/game_version.h"
#include "framework/library/vl_debug_logger.h"
#include "social/social_post.h"

namespace {

using SocialNetwork::ErrorCode;
using Fields = std::vector<std::pair<QString, QString>>;

// These statuses are judged per call: 200 means a list was found in one and a block was made in
// the other, so the equal values are kept apart.
constexpr int kFriendListFound = 200;
constexpr int kNoFriendsFound = 201;
constexpr int kBlocked = 200;

// The logger is built on first use, so no other static object can reach it before it exists.
const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::ErrorsOnly, "[FriendListManager]:");
  return logger;
}

// One friend call: `operation` names it in the log, whose first line is `start`; a failure's line
// is `errorWords` and the transport's error.
struct FriendCall {
  QString operation;
  QString url;
  Fields fields;
  // The two calls that read lists set this to true; those that change something leave it false.
  bool refreshToken = false;
  QString start;
  QString errorWords;

  // Passes the call on with one handler per outcome. A missing user and a missing token both reach
  // the caller as FailedToGetUserToken, so only the log tells them apart. A transport error
  // becomes ServerError, its text kept in the log. Any answer that arrives goes to onReply, which
  // must judge the status itself.
  void Send(std::function<void(const QString& body, int status)> onReply,
            FriendListManager::FailCallback onFail) const {
    // The handlers hold copies of this prefix and of the error words, because the FriendCall is a
    // temporary that is gone by the time an answer arrives.
    const QString prefix = '[' + operation + "]: ";
    Logger().Log(start);
    SocialPost{.url = url,
               .tokenField = "Token",
               .refreshToken = refreshToken,
               .fields = fields,
               .onNoUser =
                   [=] {
                     Logger().LogError(prefix + "Make sure that the user is logged in.");
                     onFail(ErrorCode::FailedToGetUserToken);
                   },
               .onNoToken =
                   [=] {
                     Logger().LogError(prefix + "Failed to get user token.");
                     onFail(ErrorCode::FailedToGetUserToken);
                   },
               .onReply = onReply,
               .onError =
                   [=, words = errorWords](const QString& error) {
                     Logger().LogError(words + error + '.');
                     onFail(ErrorCode::ServerError);
                   }}
        .Send();
  }
};

}  // namespace

const SocialSystemSettings& SocialSystemSettings::Get() {
  // The lambda runs once, so a base address that changed after the first call would not be picked
  // up.
  static const SocialSystemSettings settings = [] {
    const QString base = PelmoraCloudMethods::CLOUD_BASE_URL();
    return SocialSystemSettings{.AddFriendUrl = base + "/addFriend/",
                                .RemoveFriendUrl = base + "/RemoveFriend/",
                                .AcceptFriendRequestUrl = base + "/AcceptFriendRequest/",
                                .RejectFriendRequestUrl = base + "/RejectFriendRequest/",
                                .GetFriendListUrl = base + "/GetFriendList_V2/",
                                .FetchFriendRequestsUrl = base + "/FetchFriendRequests/",
                                .ReportAndBlockUrl = base + "/ReportAndBlock/",
                                .CheckPlayerBansUrl = base + "/CheckPlayerBanStatus/",
                                .GetPlayerBansUrl = base + "/GetPLayerBans/",
                                .CheckDeviceBansUrl = base + "/CheckDeviceBans/"};
  }();
  return settings;
}

// Three outcomes come out of an answer. Status 201 gives an empty list without the body being
// read, status 200 with a readable body gives its list, and the rest is ServerError: 200 with a
// broken body fails just as 404 would.
void FriendListManager::GetFriendList(FriendListLoadedResult onComplete,
                                      FailCallback onFailCallback) {
  const auto onReply = [=](const QString& body, int status) {
    if (status == kNoFriendsFound) {
      Logger().Log("[GetFriendList]: result=: No friends found!");
      return onComplete({});
    }
    const auto reply = FromJsonText<GetFriendListResponse>(body);
    // Any other answer, or one that cannot be read, is the server's failure: the caller hears
    // of it rather than waiting for ever.
    if (status != kFriendListFound || !reply) {
      // The status alone is logged, so a line with status 200 here means that the body could not
      // be parsed.
      Logger().LogError(QString("[GetFriendList]: Error=: status %1.").arg(status));
      return onFailCallback(ErrorCode::ServerError);
    }
    Logger().Log("[GetFriendList]: result=: " + ToJsonText(*reply));
    onComplete(reply->FriendList);
  };
  FriendCall{.operation = "GetFriendList",
             .url = SocialSystemSettings::Get().GetFriendListUrl,
             .refreshToken = true,
             .start = "[GetFriendList]: Getting user friend list...",
             .errorWords = "[GetFriendList]: Error=: "}
      .Send(onReply, onFailCallback);
}

void FriendListManager::FetchFriendRequests(FriendRequestFetchResult onComplete,
                                            FailCallback onFailCallback) {
  // The status is not looked at, and a body that cannot be parsed is taken as a default response.
  // The failure callback is thus left for a missing user, a missing token or a transport error.
  const auto onReply = [=](const QString& body, int) {
    const FetchFriendRequestsResponse reply =
        FromJsonText<FetchFriendRequestsResponse>(body).value_or(FetchFriendRequestsResponse{});
    Logger().Log("[FetchFriendRequests]: result=: " + ToJsonText(reply));
    onComplete(reply.RequestsList);
  };
  FriendCall{.operation = "FetchFriendRequests",
             .url = SocialSystemSettings::Get().FetchFriendRequestsUrl,
             .refreshToken = true,
             .start = "[FetchFriendRequests]: Fetching user friendRequests...",
             .errorWords = "[FetchFriendRequests]: Error=: "}
      .Send(onReply, onFailCallback);
}

// The status goes to the caller unjudged, so a full friend list (216) also arrives through
// onComplete. The caller must tell it from 201 before it shows the request as sent.
void FriendListManager::AddFriend(const QString& otherPlayerId, IntegerCallback onComplete,
                                  FailCallback onFailCallback) {
  const auto onReply = [=](const QString& body, int status) {
    OnlineManager::LogEvent("added_friend", "friendUserID", otherPlayerId);
    Logger().Log("[AddFriend]: Friend request sent successfully, result=: " + body);
    onComplete(status);
  };
  // The game version goes with the request here and in AcceptRequest, the two calls that can lead
  // to a new friend; the other calls do not send it.
  FriendCall{.operation = "AddFriend",
             .url = SocialSystemSettings::Get().AddFriendUrl,
             .fields = {{"OtherPlayerId", otherPlayerId},
                        {"gameVersion", VL_GameVersion::Version().appVersion}},
             .start = "[AddFriend]: Sending friend request to: " + otherPlayerId + '.',
             .errorWords = "[AddFriend]: Error: "}
      .Send(onReply, onFailCallback);
}

// No local list is changed, so a caller that shows friends has to drop the entry or load the list
// again once onComplete runs.
void FriendListManager::RemoveFriend(const QString& friendUserId, VoidCallback onComplete,
                                     FailCallback onFailCallback) {
  const auto onReply = [=](const QString& body, int) {
    Logger().Log("[RemoveFriend]: Request completed successfully, result=: " + body);
    onComplete();
  };
  FriendCall{.operation = "RemoveFriend",
             .url = SocialSystemSettings::Get().RemoveFriendUrl,
             .fields = {{"FriendUid", friendUserId}},
             .start = "[RemoveFriend]: Removing friend with id: " + friendUserId + '.',
             .errorWords = "[RemoveFriend]: Error: "}
      .Send(onReply, onFailCallback);
}

// The id is that of the request, not a friend's id as in RemoveFriend. As with AddFriend, the
// caller has to read the status to learn whether a friend was really added.
void FriendListManager::AcceptRequest(const QString& requestId, IntegerCallback onComplete,
                                      FailCallback onFailCallback) {
  const auto onReply = [=](const QString& body, int status) {
    Logger().Log("[AcceptRequest]: Friend request accepted. result=: " + body);
    onComplete(status);
  };
  FriendCall{
      .operation = "AcceptRequest",
      .url = SocialSystemSettings::Get().AcceptFriendRequestUrl,
      .fields = {{"RequestId", requestId}, {"gameVersion", VL_GameVersion::Version().appVersion}},
      .start = "[AcceptRequest]: Accepting friend request => " + requestId + '.',
      .errorWords = "[AcceptRequest]: Error: "}
      .Send(onReply, onFailCallback);
}

// The status is dropped, so onComplete says that the server answered and no more.
void FriendListManager::RejectRequest(const QString& requestId, VoidCallback onComplete,
                                      FailCallback onFailCallback) {
  const auto onReply = [=](const QString& body, int) {
    Logger().Log("[RejectRequest]: Friend request rejected. result=: " + body);
    onComplete();
  };
  FriendCall{.operation = "RejectRequest",
             .url = SocialSystemSettings::Get().RejectFriendRequestUrl,
             .fields = {{"RequestId", requestId}},
             .start = "[RejectRequest]: Rejecting friend request => " + requestId + '.',
             .errorWords = "[RejectRequest]: Error: "}
      .Send(onReply, onFailCallback);
}

void FriendListManager::ReportAndBlock(const QString& otherPlayerId, const QString& otherPlayerName,
                                       VoidCallback onComplete, FailCallback onFailCallback) {
  const auto onReply = [=](const QString& body, int status) {
    // Nothing local changes unless the server confirms the block, so the loaded list does not run
    // ahead of the stored one.
    if (status != kBlocked) return onFailCallback(ErrorCode::ServerError);
    Logger().Log("[ReportAndBlock]: User blocked. result=: " + body);
    // The map is keyed by player id: blocking the same player again replaces the name and adds no
    // second entry.
    PelmoraPlayer::LocalPlayer().ProfileData.BlockList[otherPlayerId] = otherPlayerName;
    // Raised after the map has changed, so that a listener which reads the block list finds the
    // new entry.
    BlockListChanged.Raise();
    onComplete();
  };
  FriendCall{.operation = "ReportAndBlock",
             .url = SocialSystemSettings::Get().ReportAndBlockUrl,
             .fields = {{"otherPlayerId", otherPlayerId}, {"otherPlayerName", otherPlayerName}},
             .start = "[ReportAndBlock]: Blocking user => " + otherPlayerId + '.',
             .errorWords = "[ReportAndBlock]: Error: "}
      .Send(onReply, onFailCallback);
}

// Writes null over the player's entry in the stored block list, which is how the database removes
// a node. The local entry goes only after that write has succeeded, and being signed out, an empty
// id and a failed write all give the same ServerError.
void FriendListManager::UnBlockPlayer(const QString& otherPlayerId, VoidCallback onComplete,
                                      FailCallback onFailCallback) {
  const auto onRemoved = [=] {
    PelmoraPlayer::LocalPlayer().ProfileData.BlockList.erase(otherPlayerId);
    BlockListChanged.Raise();
    onComplete();
  };
  const auto onFailed = [=] { onFailCallback(ErrorCode::ServerError); };
  // The empty id has to be stopped here: the path would then end at the BlockList node itself, and
  // the null would wipe the whole list instead of one entry.
  if (!SocialPost::IsSignedIn() || otherPlayerId.isEmpty()) return onFailed();
  FirebaseDatabaseClient::SetValue(
      PelmoraPlayer::LocalPlayerDataPath() + "ProfileData/BlockList/" + otherPlayerId, nullptr,
      {AppOwner(), onRemoved}, {AppOwner(), onFailed});
}
