/*
 * Reads the profiles and states of other players and sends them small gestures such as nudges and
 * likes. The reads share the Read template, which sets up token, wording, logging and failure text
 * and returns the request unsent, so that each method can add its fields or timeout before Send.
 * The gestures build their own chains, because they answer with a bare status or a flag. Fetched
 * mini profiles are also stored in GameStatics, and NotifyFriends depends on the friend list
 * already being filled.
 */
#include "app/game_statics.h"
#include "base/social/friends.h"
#include "cloud/calls/cloud_call.h"
#include "cloud/pelmora_cloud_methods.h"
#include "cloud/reply_records.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"

namespace {

// Applies to the two state reads only; the profile reads set no timeout of their own.
constexpr int kStateTimeoutSeconds = 10;
constexpr CloudCall::Wording kReadWording = {.prefix = "[PelmoraCloudMethods]::{0} : ",
                                             .otherStatus = "Bad request",
                                             .error = "Error Occured: {0}"};
constexpr CloudCall::Wording kGestureWording = {.otherStatus = "error. ResponseCode={0}"};

// A read of a record of other players, which `status` brings.
template <class T>
CloudCall Read(const QString& name, int status, std::function<void(const T&)> onFound,
               StringCallback onFailed) {
  // Logs the record before passing it on. For GetPlayerState the line starts
  // "[PelmoraCloudMethods]::GetPlayerState : Found Profile ", followed by the record as JSON.
  const auto onRecord = [=](const T& record) {
    CloudCall::DebugLogger().Log(Format(kReadWording.prefix, name) +
                                 Format("Found Profile {0}.", ToJsonText(record)));
    onFound(record);
  };
  return CloudCall(name)
      .CachedToken()
      .Worded(kReadWording)
      .OnRecord<T>(status, {}, onRecord)
      .OnFailure([=](const CloudCall::Failure& failure) {
        // Callers get a fixed text once the server has answered: a 404 and a 500 both give "Bad
        // request". Only a failure without a status passes on its own text.
        onFailed(failure.status ? "Bad request" : failure.text);
      });
}

}  // namespace

void PelmoraCloudMethods::GetPlayerMiniProfile(const QString& playerFirebaseId,
                                               GetMiniProfileResult onComplete,
                                               StringCallback onFailed) {
  // An empty id fails at once, inside the call and with an empty text, so onFailed can run before
  // this method returns.
  if (playerFirebaseId.isEmpty()) {
    CloudCall::DebugLogger().LogError(
        "[PelmoraCloudMethods]::GetPlayerMiniProfile : playerFirebaseId is null or empty.");
    return onFailed({});
  }
  const auto onFound = [=](const PlayerMiniProfile& profile) {
    // The caller runs before the cache is written, so code inside onComplete should use its
    // argument: the map still holds the earlier entry, or none. The cache gets its own copy, and a
    // later fetch of the same id replaces the pointer without changing a record that others still
    // hold.
    onComplete(profile);
    GameStatics::PlayerMiniProfiles[playerFirebaseId] =
        std::make_shared<PlayerMiniProfile>(profile);
  };
  Read<PlayerMiniProfile>("GetPlayerMiniProfile", CloudCall::kAnyStatus, onFound, onFailed)
      .Field("otherId", playerFirebaseId)
      .Send();
}

void PelmoraCloudMethods::GetPlayerUserInfo(const QString& playerFirebaseId,
                                            GetUserInfoResult onComplete, StringCallback onFailed) {
  // The name given to Read differs from the function that is called: it serves for the log, while
  // Path sets the address.
  Read<UserInfo>("GetPlayerUserInfo", CloudCall::kAnyStatus, onComplete, onFailed)
      .Path("/GetUserInfo/")
      .Field("otherPlayerId", playerFirebaseId)
      .Send();
}

void PelmoraCloudMethods::GetFriendsStates(GetFriendsStatesResult onComplete,
                                           StringCallback onFailed) {
  Read<FriendsStates>("GetFriendsStates", 200, onComplete, onFailed)
      .Timeout(kStateTimeoutSeconds)
      .Send();
}

void PelmoraCloudMethods::GetPlayerState(const QString& userId, GetPlayerStateResult onComplete,
                                         StringCallback onFailed) {
  Read<FriendStates>("GetPlayerState", 200, onComplete, onFailed)
      .Timeout(kStateTimeoutSeconds)
      .Field("otherPlayerId", userId)
      .Send();
}

void PelmoraCloudMethods::NotifyFriends(VoidCallback onComplete, VoidCallback onFailed) {
  // Neither callback runs in this case, so a caller must not wait for one.
  if (KnownFriends::FriendList.empty()) return;
  const auto onNoList = [=] {
    CloudCall::DebugLogger().LogError("[PelmoraCloudMethods]::NotifyFriends Friend list not found");
    onComplete();
  };
  // Three statuses complete the call, even 219, which is logged as an error first. onFailed is
  // left for everything else.
  CloudCall("NotifyFriends")
      .On(200, "successfully notified friends", onComplete)
      .On(218, "Completed but did not notify anyone", onComplete)
      .On(219, {}, onNoList)
      .Fail(onFailed)
      .Send();
}

void PelmoraCloudMethods::NudgePlayer(const QString& otherPlayerId, VoidCallback onComplete,
                                      VoidCallback onFailed) {
  CloudCall("NudgePlayer")
      .CachedToken()
      .Worded(kGestureWording)
      .Field("otherId", otherPlayerId)
      .On(200, "successfully", onComplete)
      .Fail(onFailed)
      .Send();
}

void PelmoraCloudMethods::LikePlayer(const QString& otherPlayerId, BooleanCallback onComplete,
                                     VoidCallback onFailed) {
  // A 200 alone does not say that the like is set; the caller learns that from the reply's Liked
  // flag.
  CloudCall("LikePlayer")
      .CachedToken()
      .Worded(kGestureWording)
      .Field("otherId", otherPlayerId)
      .GameVersion()
      .OnRecord<LikePlayerResponse>(200, "successfully",
                                    [=](const auto& reply) { onComplete(reply.Liked); })
      .Fail(onFailed)
      .Send();
}
