/*
 * Answers whether the configured address can be reached, from the last result while it is fresh
 * and otherwise from a new probe. Callers that arrive during a probe wait in one list, and the
 * first result to come in answers them all. A missing route and an HTTP reply both end in Result.
 */
#include "backend/connectivity_test.h"

#include "backend/firebase_manager.h"
#include "backend/online_manager_settings.h"
#include "engine/clock.h"
#include "engine/http.h"
#include "kits/reachability.h"

namespace {

constexpr double kFreshSeconds = 11;
constexpr double kProbeTimeoutSeconds = 15;

const VlDebugLogger DebugLogger(DebugLoggingLevel::Informational);

}  // namespace

void ConnectivityTest::CheckInternetConnection(BooleanCallback callback) {
  ConnectivityTest& test = *Instance();
  // A result taken at 100 seconds is used until just before 111. With no result yet, a probe
  // starts.
  if (test.lastCacheTime_ && Clock::RealTime() - *test.lastCacheTime_ < kFreshSeconds) {
    return callback(test.connectivityState_);
  }
  test.RequestHost(std::move(callback));
}

void ConnectivityTest::RequestHost(BooleanCallback callback) {
  callbacks_.push_back(std::move(callback));
  const QUrl address(OnlineManagerSettings::GetConnectivityURL());
  if (!Reachability::HasRouteTo(address)) {
    constexpr auto kOffline = "Device internet is off.";
    DebugLogger.Log(kOffline);
    FirebaseManager::CrashlyticsLog(kOffline);
    return Result(false);
  }
  Http::Send({.url = address, .timeout_seconds = kProbeTimeoutSeconds},
             Bind([this](const HttpReply& reply) {
               if (!reply.Succeeded()) DebugLogger.LogError("HTTP Error: " + reply.error);
               Result(reply.Succeeded());
             }));
}

void ConnectivityTest::Result(bool reachable) {
  // Recorded first, so that a caller who checks again from its callback gets this answer.
  lastCacheTime_ = Clock::RealTime();
  connectivityState_ = reachable;
  // The list is emptied before the calls, so when two probes overlap each callback still runs
  // once.
  for (const BooleanCallback& callback : std::exchange(callbacks_, {})) callback(reachable);
}
