/*
 * Carries the name, location and failure callback of one database operation through its checks,
 * log lines and failures. Run checks the client, the sign-in and the arguments, then asks
 * ConnectivityTest, and calls the operation's own step only when online. Refusals go through
 * Refuse, where the wording decides what is logged and what the caller is told. Later faults are
 * reported by the operation itself, through Fail, LogAndFail or FailOutcome.
 */
#include "backend/database_call.h"

#include "backend/connectivity_test.h"
#include "backend/firebase_database_client.h"
#include "backend/firebase_manager.h"
#include "backend/log_redaction.h"
#include "engine/main_queue.h"
#include "engine/text.h"

using Logged = DatabaseCall::Wording::Logged;

const DatabaseCall::Wording DatabaseCall::kPlain;
const DatabaseCall::Wording DatabaseCall::kReading{.probing = "Checking for internet connection."};
const DatabaseCall::Wording DatabaseCall::kAsking{"Location must not be null or empty."};
const DatabaseCall::Wording DatabaseCall::kWritingJson{
    "Location and Json value must not be null or empty."};

VlDebugLogger& DatabaseLogger() {
  static VlDebugLogger logger("[FirebaseDatabaseClient]:");
  return logger;
}

DatabaseCall::DatabaseCall(QString name, QString location, StringCallback onFailed,
                           bool mustBeAuthenticated)
    : name(std::move(name)),
      location(std::move(location)),
      mustBeAuthenticated(mustBeAuthenticated),
      onFailed_(std::move(onFailed)) {}

// For callers that take no message: the text is dropped, so the rest of the class needs only one
// kind of failure callback.
DatabaseCall::DatabaseCall(QString name, QString location, VoidCallback onFailed,
                           bool mustBeAuthenticated)
    : DatabaseCall(std::move(name), std::move(location),
                   StringCallback(AppOwner(), [onFailed](const QString&) { onFailed(); }),
                   mustBeAuthenticated) {}

// Stops at the first check that fails, so the failure callback is answered once. A signed-out
// player with an empty location hears only about the sign-in.
bool DatabaseCall::PassesChecks(Transport transport, const Wording& wording,
                                bool hasArguments) const {
  FirebaseDatabaseClient& client = *FirebaseDatabaseClient::Instance();
  if (transport == Transport::Kit && !client.isInitialized_) {
    Refuse(wording, "Database client is not initialized.. Calling Init().",
           "Database client not initialized yet.", /*isError=*/false);
    // Helps later calls only. This one has already been refused and is not tried again.
    client.Init();
    return false;
  }
  if (mustBeAuthenticated && !FirebaseManager::IsAuthenticated()) {
    constexpr auto kSignedOut = "User is not authenticated.";
    Refuse(wording, kSignedOut, kSignedOut, /*isError=*/false);
    return false;
  }
  if (location.isEmpty() || !hasArguments) {
    Refuse(wording, wording.emptyArgument, wording.emptyArgument, /*isError=*/true);
    return false;
  }
  return true;
}

void DatabaseCall::Run(Transport transport, const Wording& wording, std::function<void()> proceed,
                       bool hasArguments) const {
  if (!PassesChecks(transport, wording, hasArguments)) return;
  if (wording.logged == Logged::Everything) Log(wording.probing);
  // Holds a copy of the call, because the answer may come after a probe, when the operation that
  // made the call has long returned.
  const auto answer = [call = *this, wording, proceed](bool online) {
    if (online) return proceed();
    call.Refuse(wording, kPlain.offlineFailure, wording.offlineFailure, /*isError=*/true);
  };
  ConnectivityTest::CheckInternetConnection({FirebaseDatabaseClient::Instance(), answer});
}

void DatabaseCall::Refuse(const Wording& wording, const QString& line, const QString& failure,
                          bool isError) const {
  // With Logged::Errors, as for lists over the kit, an empty location is logged but a signed-out
  // player is not.
  if (isError && wording.logged != Logged::Nothing) LogError(line);
  if (!isError && wording.logged == Logged::Everything) Log(line);
  MainQueue::Answer(onFailed_, wording.failsWithLogLine ? Line(line) : failure);
}

void DatabaseCall::Log(const QString& text, const QString& detail) const {
  DatabaseLogger().Log(Line(text, detail));
}

void DatabaseCall::LogError(const QString& text, const QString& detail) const {
  DatabaseLogger().LogError(Line(text, detail));
}

// Calls back directly, whereas Refuse answers through the main queue.
void DatabaseCall::Fail(const QString& text, const QString& detail) const {
  onFailed_(Filled(text, detail));
}

void DatabaseCall::LogAndFail(const QString& text, const QString& detail) const {
  LogError(text, detail);
  Fail(text, detail);
}

void DatabaseCall::LogOutcome(const QString& text) const {
  DatabaseLogger().Log(name + ": " + text);
}

// The log and the caller get the same text, with the operation's name in front.
void DatabaseCall::FailOutcome(const QString& text, const QString& detail) const {
  const QString outcome = name + ": " + Filled(text, detail);
  DatabaseLogger().LogError(outcome);
  onFailed_(outcome);
}

QString DatabaseCall::Filled(const QString& text, const QString& detail) const {
  // The push token is taken out after filling in, since the location or the error detail could
  // bring it in. This covers failure texts as well as log lines.
  return WithoutPushToken(Format(text, location, detail));
}

// For the name GetValue and the location a/b this gives ":GetValue : No data found at location:
// a/b."
QString DatabaseCall::Line(const QString& text, const QString& detail) const {
  return ':' + name + " : " + Filled(text, detail);
}
