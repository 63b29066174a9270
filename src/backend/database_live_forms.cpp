// The database client's live reads, over either transport.

#include "backend/database_call.h"
#include "backend/database_forms.h"
#include "backend/database_live_read.h"
#include "backend/firebase_database_client.h"
#include "engine/main_queue.h"

using Client = FirebaseDatabaseClient;

namespace {

struct LiveStyle {
  const char* name;
  DatabaseCall::Wording wording;
};

// Each transport logs under its own operation name. A list is quieter than a record: its offline
// failure does not mention `onFailed`, and it logs only errors over the kit and nothing over REST.
LiveStyle StyleOf(LiveKind kind, DatabaseTransport transport) {
  using Logged = DatabaseCall::Wording::Logged;
  const bool kit = transport == DatabaseTransport::Kit;
  if (kind == LiveKind::Record) {
    DatabaseCall::Wording reading = DatabaseCall::kReading;
    reading.failsWithLogLine = !kit;
    return {kit ? "GetDataFromLocation" : "GetDataFromLocationRequest", reading};
  }
  return {kit ? "GetListFromLocationLimited" : "GetListFromLocationLimitedRequest",
          {.offlineFailure = "No internet connection available.",
           .logged = kit ? Logged::Errors : Logged::Nothing}};
}

}  // namespace

DatabaseSubscription Client::Follow(LiveKind kind, const DatabaseQuery& query,
                                    const Options& options, StringCallback receiver,
                                    StringCallback onFailed) {
  const std::optional<Transport> transport = Chosen(options);
  if (!transport) {
    // A list's caller gets this failure through the main queue. A record's caller gets it
    // directly, before it has received the empty subscription returned below.
    if (kind == LiveKind::List) {
      MainQueue::Answer(onFailed, QString("[GetListFromLocationLimited]: Cannot fetch database "
                                          "in either method"));
    } else {
      onFailed("[GetDataFromLocation]: Cannot fetch database in either method");
    }
    return {};
  }
  LiveRead* read = LiveRead::Begin(receiver);
  const Weak<LiveRead> alive(read);
  const LiveStyle style = StyleOf(kind, *transport);
  // A read that fails its checks never starts.
  const StringCallback refused(AppOwner(), [alive, onFailed](const QString& why) {
    if (alive) alive->Destroy();
    onFailed(why);
  });
  // Two calls with the same name and location but different failures. A refused check must end the
  // read, while a failure after the start goes straight to the caller: over REST a failed re-read
  // leaves the stream open, and `refused` would destroy it.
  const DatabaseCall checks(style.name, query.path, refused, options.SignedIn());
  const DatabaseCall call(style.name, query.path, onFailed, options.SignedIn());
  const DatabaseForms* forms = FormsOf(options);
  // The caller may have ended the subscription before the checks finish, or `Begin` may have given
  // null; nothing is started then.
  checks.Run(*transport, style.wording, [=] {
    if (alive) forms->follow(call, query, kind, alive);
  });
  return DatabaseSubscription(read);
}
