/*
 * Sends each question about bans as a POST with one parameter and turns the JSON reply into a
 * record. The public methods differ only in path, field, id and reply type; Ask does the logging,
 * the sending and the choice between onComplete and onFailed.
 */
#include "account/bans/banning_manager.h"

#include "backend/http_requests.h"
#include "backend/online_manager_settings.h"
#include "base/social/device_fingerprint.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"

namespace {

const VlDebugLogger DebugLogger;

// The handlers copy these bare pointers and use them after Ask has returned, so they must point to
// string literals or other lasting text.
struct BanCall {
  const char* logName;
  const char* path;
  const char* field;
};

// Reply is deduced from the type of onComplete, so the callback a method takes decides how the
// JSON is read.
template <class Reply>
void Ask(BanCall call, const QString& id, Callback<const Reply&> onComplete,
         BanningManager::Failed onFailed) {
  DebugLogger.Log(Format("[{0}]: Checking player bans...  playerId => {1}.", call.logName, id));
  const auto fail = [call, onFailed](const QString& error) {
    DebugLogger.LogError(
        Format("[{0}]: Failed to check player bans. Error: {1}.", call.logName, error));
    // A failed request and an unreadable reply look the same to the caller; the difference is only
    // in the log.
    onFailed(SocialNetwork::ErrorCode::ServerError);
  };
  const auto answer = [call, onComplete, fail](const std::optional<Reply>& reply, int) {
    // An unreadable reply must not pass for "not banned".
    if (!reply) return fail("The reply is unreadable");
    DebugLogger.Log(Format("[{0}]: Request completed successfully. result=: {1}", call.logName,
                           ToJsonText(*reply)));
    onComplete(*reply);
  };
  // The handlers belong to AppOwner(), not to the caller, so a screen should pass callbacks bound
  // to itself, as BannedPanel does with Bind.
  HttpPostRequest(OnlineManagerSettings::GetFunctionsURL() + call.path)
      .AddParameter(call.field, id)
      .template ThenJson<Reply>({AppOwner(), answer})
      .Catch({AppOwner(), fail})
      .Send();
}

}  // namespace

void BanningManager::CheckPlayerBansStatus(const QString& playerId, PlayerBansChecked onComplete,
                                           Failed onFailed) {
  Ask({"CheckPlayerBansStatus", "/CheckPlayerBanStatus/", "userId"}, playerId, onComplete,
      onFailed);
}

void BanningManager::GetPlayerBans(const QString& playerId, PlayerBansListFetched onComplete,
                                   Failed onFailed) {
  Ask({"GetPlayerBans", "/GetPLayerBans/", "userId"}, playerId, onComplete, onFailed);
}

void BanningManager::CheckDeviceBans(PlayerBansChecked onComplete, Failed onFailed) {
  Ask({"CheckDeviceId", "/CheckDeviceBans/", "deviceId"}, DeviceFingerprint::GetFingerprint(),
      onComplete, onFailed);
}
