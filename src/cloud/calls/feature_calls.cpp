/*
 * Wraps offers, churn data, events, system mail and mini-games as cloud calls, and sends logs by a
 * plain request. Most methods only choose the fields and statuses and leave the token, logging and
 * error handling to CloudCall. Calls that may grant rewards share SendForRewards, and the
 * mini-game calls share MiniGameCall, which puts the mini-game's id ahead of their own fields.
 * SendLogs stands apart: it posts directly, without a token.
 */
#include "backend/http_requests.h"
#include "base/catalogue/reward_item.h"
#include "base/profile/profile_stats.h"
#include "cloud/calls/cloud_call.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/main_queue.h"
#include "framework/library/game_version.h"

namespace {

// An empty body means that nothing was granted.
void SendForRewards(CloudCall& call, int status,
                    PelmoraCloudMethods::OptionalRewardsResult onComplete,
                    StringCallback onFailed) {
  const auto onReply = [=](const CloudCall::Reply& reply) {
    if (reply.body.isEmpty()) return onComplete(nullptr);
    // A body that is not a JSON object makes Record throw Unreadable. Answer catches it, and
    // onFailed gets the reason as text.
    const auto rewards = reply.Record<RewardItemsInfo>();
    // The pointer refers to a local, so it is valid only until onComplete returns. A receiver that
    // needs the rewards later must copy them.
    onComplete(&rewards);
  };
  call.OnReply(status, "success.", onReply).FailWithText(onFailed).Send();
}

CloudCall MiniGameCall(const QString& name, const QString& miniGameId) {
  return CloudCall::FunctionCallSetup(name).Field("minigame_id", miniGameId);
}

}  // namespace

void PelmoraCloudMethods::NoAdsBundleOfferEnd(VoidCallback onComplete, VoidCallback onFailed) {
  // Naming 215 only changes what is logged: it reaches the same onFailed as any other failure.
  CloudCall("NoAdsBundleOfferEnd")
      .GameVersion()
      .On(200, "successfully started the offer", onComplete)
      .On(215, "Failed (215).", onFailed)
      .Fail(onFailed)
      .Send();
}

void PelmoraCloudMethods::GetChurnData(GetChurnDataResult onComplete, IntegerCallback onFailed) {
  // onFailed gets the server's status if it is anything but 200, and -1 when there is no token,
  // the request fails or the record cannot be read.
  CloudCall("GetChurnData")
      .WithoutFinalSlash()
      .Worded(CloudCall::kColonWording)
      .OnRecord<ChurnData>(200, "Request completed successfully.", onComplete)
      .FailWithStatus(onFailed)
      .Send();
}

void PelmoraCloudMethods::RegisterEvent(const QString& eventId, VoidCallback onComplete,
                                        VoidCallback onFailed) {
  CloudCall("RegisterEvent")
      .WithoutFinalSlash()
      .Field("eventId", eventId)
      .GameVersion()
      .On(200, "successfully registered", onComplete)
      .Fail(onFailed)
      .Send();
}

void PelmoraCloudMethods::MarkSystemMailAsRead(const QString& mailId,
                                               OptionalRewardsResult onComplete,
                                               StringCallback onFailed) {
  SendForRewards(CloudCall::FunctionCallSetup("MarkSystemMailAsRead").Field("mail_id", mailId), 200,
                 onComplete, onFailed);
}

void PelmoraCloudMethods::MiniGamesRegisterUser(const QString& miniGameId, VoidCallback onComplete,
                                                StringCallback onFailed) {
  // No status is named, so whatever status reaches Answer counts as success; onFailed is left for
  // a missing token, a request error or an exception from onComplete.
  MiniGameCall("MiniGamesRegisterUser", miniGameId)
      .On(CloudCall::kAnyStatus, "success.", onComplete)
      .FailWithText(onFailed)
      .Send();
}

void PelmoraCloudMethods::MiniGamesSubmitMiniGame(const QString& miniGameId, const Json& data,
                                                  VoidCallback onComplete,
                                                  StringCallback onFailed) {
  MiniGameCall("MiniGamesSubmitMiniGame", miniGameId)
      .Field("data", JsonText(data))
      .On(CloudCall::kAnyStatus, "success.", onComplete)
      .FailWithText(onFailed)
      .Send();
}

void PelmoraCloudMethods::MiniGamesBuyStoreItem(const QString& miniGameId, int storeIndex,
                                                const QString& itemId,
                                                OptionalRewardsResult onComplete,
                                                StringCallback onFailed) {
  SendForRewards(MiniGameCall("MiniGamesBuyStoreItem", miniGameId)
                     .Field("store_index", storeIndex)
                     .Field("item_id", itemId),
                 CloudCall::kAnyStatus, onComplete, onFailed);
}

void PelmoraCloudMethods::MiniGamesClaimMissions(const QString& miniGameId,
                                                 OptionalRewardsResult onComplete,
                                                 StringCallback onFailed) {
  // SendForRewards takes a non-const reference, which cannot bind to the temporary that
  // MiniGameCall returns. The other callers pass the reference that Field returns.
  CloudCall call = MiniGameCall("MiniGamesClaimMissions", miniGameId);
  SendForRewards(call, CloudCall::kAnyStatus, onComplete, onFailed);
}

void PelmoraCloudMethods::SendLogs(const QString& logs, const QString& userId,
                                   const QString& screen, VoidCallback onComplete) {
  const GameVersionData version = VL_GameVersion::Version();
  // No token is fetched or sent, so logs can go out even when nobody is signed in.
  HttpPostRequest request(CLOUD_BASE_URL() + "/SendLogs/");
  request.AddParameter("logs", logs);
  if (!userId.isEmpty()) request.AddParameter("userId", userId);
  if (!screen.isEmpty()) request.AddParameter("screen", screen);
  // Takes any arguments because Then passes a body and a status, but Catch only an error.
  // onComplete therefore means that the attempt has ended, not that the logs arrived.
  const auto onEnd = [=](auto&&...) { MainQueue::Answer(onComplete); };
  // Version and build share one field here: "1.4" and "27" would go out as "1.4_27".
  request.AddParameter("gameVersion", version.appVersion + '_' + version.buildNumber)
      .Then({AppOwner(), onEnd})
      .Catch({AppOwner(), onEnd})
      .Send();
}
