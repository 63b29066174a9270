// The database client's live reads, over either transport.

#include "backend/database/database_call.h"
#include "backend/database/live_read.h"
#include "backend/firebase_database_client.h"
#include "engine/main_queue.h"

using Client = FirebaseDatabaseClient;

// The kit comes first when both transports can be used. An empty result is passed on to Follow,
// which reports it as a failure.
std::optional<DatabaseTransport> Client::Chosen() {
  if (CanUseFirebaseSDK()) return Transport::Kit;
  if (CanUseFirebaseRequests()) return Transport::Rest;
  return std::nullopt;
}

namespace {

struct LiveStyle {
  const char* name;
  DatabaseCall::Wording wording;
};

// Picks the operation name for the log lines and the wording of refusals, by the kind of read and
// the transport.
LiveStyle StyleOf(LiveKind kind, DatabaseTransport transport) {
  using Logged = DatabaseCall::Wording::Logged;
  const bool kit = transport == DatabaseTransport::Kit;
  DatabaseCall::Wording reading = DatabaseCall::kReading;
  switch (kind) {
    case LiveKind::Raw:
      return {kit ? "GetRawDataFromLocation" : "GetRawDataFromLocationRequest", reading};
    case LiveKind::Record:
      // Over REST a refused record read hands its caller the whole log line, such as
      // ":GetDataFromLocationRequest : User is not authenticated.", and over the kit only the
      // short text.
      reading.failsWithLogLine = !kit;
      return {kit ? "GetDataFromLocation" : "GetDataFromLocationRequest", reading};
    case LiveKind::List:
      break;
  }
  // Refused lists are logged as errors only over the kit and not at all over REST. The failure
  // callback is answered in both cases.
  return {kit ? "GetListFromLocationLimited" : "GetListFromLocationLimitedRequest",
          {.offlineFailure = "No internet connection available.",
           .logged = kit ? Logged::Errors : Logged::Nothing}};
}

}  // namespace

// Follows a query and keeps its subscription in the given table. The keep step runs after the
// checks and before listening starts, so a refused read neither replaces an older one nor enters
// the table.
void Client::FollowAt(Subscriptions Client::* table, bool replaces, LiveKind kind,
                      Transport transport, const DatabaseQuery& query, bool mustBeAuthenticated,
                      StringCallback receiver, StringCallback onFailed) {
  const QString location = query.path;
  const auto keep = [=](LiveRead* read) {
    // Done before Register, since it goes by location and the new read is about to be registered
    // under the same one.
    if (replaces) UnsubscribeFromLocation(location);
    Register(Instance()->*table, location, DatabaseSubscription(read));
  };
  // The table gets a subscription of its own to this read. The one returned here must be released,
  // or its destructor would end the read.
  Follow(kind, transport, query, mustBeAuthenticated, receiver, onFailed, keep).Release();
}

// Creates the read before its checks have finished, so the holder gets a subscription at once and
// can end it while the connectivity probe is still running.
DatabaseSubscription Client::Follow(LiveKind kind, std::optional<Transport> transport,
                                    const DatabaseQuery& query, bool mustBeAuthenticated,
                                    StringCallback receiver, StringCallback onFailed,
                                    std::function<void(LiveRead*)> onStarting) {
  if (!transport) {
    if (kind == LiveKind::List) {
      MainQueue::Answer(onFailed, QString("[GetListFromLocationLimited]: Cannot fetch database "
                                          "in either method"));
    } else {
      // Called directly, so for raw and record reads onFailed runs before Follow returns.
      onFailed("[GetDataFromLocation]: Cannot fetch database in either method");
    }
    return {};
  }
  LiveRead* read = LiveRead::Begin(receiver);
  const Weak<LiveRead> alive(read);
  const LiveStyle style = StyleOf(kind, *transport);
  // A read that fails its checks never starts, and leaves its location free.
  const StringCallback refused(AppOwner(), [alive, onFailed](const QString& why) {
    if (alive) alive->Destroy();
    onFailed(why);
  });
  // Two calls with the same name and location. A refusal by checks must also destroy the read that
  // never started, while call is for the transport, which reports later faults straight to
  // onFailed.
  const DatabaseCall checks(style.name, query.path, refused, mustBeAuthenticated);
  const DatabaseCall call(style.name, query.path, onFailed, mustBeAuthenticated);
  checks.Run(*transport, style.wording, [=] {
    // The probe may answer after the holder has ended the read. Then nothing is started and no
    // callback is called.
    if (!alive) return;
    if (onStarting) onStarting(alive);
    *transport == Transport::Kit ? ListenOverKit(call, query, kind, alive)
                                 : FollowOverRest(call, query, kind, alive);
  });
  return DatabaseSubscription(read);
}

void Client::ReadList(const QString& location, int limit, StringCallback decode,
                      StringCallback onFailed, bool mustBeAuthenticated) {
  ReadListOver(Chosen(), location, limit, decode, onFailed, mustBeAuthenticated);
}

// Uses REST even where Chosen would pick the kit.
void Client::ReadListRequest(const QString& location, int limit, StringCallback decode,
                             StringCallback onFailed, bool mustBeAuthenticated) {
  ReadListOver(Transport::Rest, location, limit, decode, onFailed, mustBeAuthenticated);
}

void Client::ReadListOver(std::optional<Transport> transport, const QString& location, int limit,
                          StringCallback decode, StringCallback onFailed,
                          bool mustBeAuthenticated) {
  const DatabaseQuery firstByPriority{
      .path = location, .order = DatabaseQuery::Order::Priority, .limitToFirst = limit};
  if (!transport) {
    // With no transport there is no table to choose. Follow reports the failure and returns an
    // empty subscription.
    return Follow(LiveKind::List, transport, firstByPriority, mustBeAuthenticated, decode, onFailed)
        .Release();
  }
  const auto table = *transport == Transport::Kit ? &Client::sdkQuerySubscriptions_
                                                  : &Client::requestSubscriptions_;
  // A new list read takes the place of earlier ones at its location, whereas ReadRecordSDK lets
  // them run on.
  FollowAt(table, /*replaces=*/true, LiveKind::List, *transport, firstByPriority,
           mustBeAuthenticated, decode, onFailed);
}
