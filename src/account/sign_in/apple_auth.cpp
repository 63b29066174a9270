/*
 * Stands in for Apple sign-in where it does not exist: each call logs a line, and the two that
 * take callbacks also answer with a failure. `initialized_` and `isLoggedIn` keep their initial
 * false.
 */
#include "account/sign_in/apple_auth.h"

#include "engine/main_queue.h"
#include "framework/library/vl_debug_logger.h"

namespace {

constexpr auto kNotAvailable = "[AppleAuth]: Apple Auth is not available on this platform.";

void Log(const char* line) { qCInfo(GameLog) << line; }

}  // namespace

void AppleAuth::Init() {
  Log("[AppleAuth]: Failed to initialize Apple Auth: platform not supported.");
}

void AppleAuth::SignOut() {
  Log("[AppleAuth]: Signing out from Apple Auth is not available on this platform.");
}

void AppleAuth::Disconnect() {
  Log("[AppleAuth]: Disconnecting from Apple Auth is not available on this platform.");
}

void AppleAuth::SignInToFirebase(VoidCallback, StringCallback onFailed) {
  Log(kNotAvailable);
  // Queued rather than called here, which keeps the interface's promise that nothing answers
  // inside the call.
  MainQueue::Answer(onFailed, QString(kNotAvailable));
}

void AppleAuth::LinkToFirebase(VoidCallback, LinkFailed onFailed) {
  Log(kNotAvailable);
  // False, because no other account holds the identity; the empty text means there is no address
  // to show.
  MainQueue::Answer(onFailed, false, QString());
}

void AppleAuth::EnableDebugLogging(bool) { Log(kNotAvailable); }
