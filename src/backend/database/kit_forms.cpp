// The database client's operations over the kit.

#include "backend/database/database_call.h"
#include "backend/database/live_read.h"
#include "backend/firebase_database_client.h"
#include "engine/main_queue.h"
#include "kits/cloud/cloud_app.h"

namespace {

using Client = FirebaseDatabaseClient;
using Wording = DatabaseCall::Wording;

constexpr auto kKit = DatabaseCall::Transport::Kit;
// In these texts {0} stands for the location. A text that also has {1} takes the error detail
// there.
constexpr auto kFaulted = "Request is faulted, location: {0}.";
constexpr auto kNoData = "No data found at location: {0}.";

DatabaseReference At(const DatabaseCall& call) { return Client::DbInstance().Child(call.location); }

// Logs how a request ended, and tells the caller if it failed.
template <class T>
bool Completed(const DatabaseCall& call, const KitResult<T>& result, const char* faulted) {
  // A false result means the failure callback has already been called, so the code that asked must
  // just stop.
  if (result.Completed()) {
    call.Log("Request completed, location: {0}.");
  } else {
    call.LogAndFail(result.Canceled() ? "Request was canceled, location: {0}." : faulted,
                    result.error);
  }
  return result.Completed();
}

// Reads the location a single time and hands the snapshot to deliver, which is not called when the
// read fails. The faulted text comes from the operation because it is both logged and given to the
// failure callback.
void ReadOnce(const DatabaseCall& call, const char* faulted,
              std::function<void(const DataSnapshot&)> deliver) {
  At(call).Read({Client::Instance(), [=](const KitResult<DataSnapshot>& result) {
                   if (Completed(call, result, faulted)) deliver(result.value);
                 }});
}

// Finding no data is not a failure here. The request has completed, so another line is logged and
// receiver is called all the same.
void ReadJson(const DatabaseCall& call, const char* faulted, StringCallback receiver) {
  call.Log("Sending a Get request for data at location: {0}.");
  ReadOnce(call, faulted, [=](const DataSnapshot& snapshot) {
    call.Log(snapshot.Exists() ? "Data loaded successfully from: {0}." : kNoData);
    receiver(snapshot.RawJson());
  });
}

// Turns the result of a write into one of three ends: onChanged, onSuccess or the failure callback
// of the call. Without onChanged, a location that changed meanwhile is reported as an ordinary
// fault.
KitCallback<> WriteOutcome(const DatabaseCall& call, VoidCallback onSuccess,
                           VoidCallback onChanged = {}) {
  return {Client::Instance(), [=](const KitResult<>& result) {
            // This has to come before Completed, which would log an error and tell the caller that
            // the write failed.
            if (onChanged && !result.Completed() && result.error == kChangedMeanwhile) {
              call.Log("The location has changed since it was read: {0}.");
              return onChanged();
            }
            if (Completed(call, result, kFaulted)) onSuccess();
          }};
}

}  // namespace

void Client::GetRawDataFromLocationSDK(const QString& location, StringCallback onRawDataLoaded,
                                       VoidCallback onFailed, bool subscribeToValueChanges,
                                       bool mustBeAuthenticated) {
  const DatabaseCall call("GetRawDataFromLocation", location, onFailed, mustBeAuthenticated);
  // Follow makes its own checks, so on this branch the call only lends its failure callback and
  // Run is not used.
  if (subscribeToValueChanges) {
    // Without Release the returned subscription would be destroyed at the end of this statement
    // and end the read at once. Released, it lasts as long as the owner of onRawDataLoaded, unless
    // a fault ends it first.
    return Follow(LiveKind::Raw, Transport::Kit, {location}, mustBeAuthenticated, onRawDataLoaded,
                  call.Failure())
        .Release();
  }
  call.Run(kKit, DatabaseCall::kReading, [=] { ReadJson(call, kFaulted, onRawDataLoaded); });
}

void Client::ReadRecordSDK(const QString& location, StringCallback decode, StringCallback onFailed,
                           bool live, bool mustBeAuthenticated) {
  if (live) {
    // The read is registered in sdkSubscriptions_. As replaces is false, FollowAt does not
    // unsubscribe the location first.
    return FollowAt(&Client::sdkSubscriptions_, /*replaces=*/false, LiveKind::Record,
                    Transport::Kit, {location}, mustBeAuthenticated, decode, onFailed);
  }
  const DatabaseCall call("GetDataFromLocation", location, onFailed, mustBeAuthenticated);
  // The error is part of this text because onFailed takes a message here, while the raw read has a
  // failure callback without arguments.
  call.Run(kKit, DatabaseCall::kReading,
           [=] { ReadJson(call, "Request is faulted, location: {0}, error:{1}", decode); });
}

// Starts the kit's listener for a read that Follow has already checked. The listener's callback is
// tied to read as its owner, and each event is either delivered through read or ends it.
void Client::ListenOverKit(const DatabaseCall& call, const DatabaseQuery& query, LiveKind kind,
                           LiveRead* read) {
  if (kind != LiveKind::List) call.Log("Subscribing to value changes at DB location: {0}.");
  // Only the path is replaced, by the one the database reference gives. The order and limit of the
  // query stay as they were.
  DatabaseQuery normalised = query;
  normalised.path = At(call).Path();
  const auto changed = [=](const KitResult<DataSnapshot>& event) {
    if (!event.Completed()) {
      // The kit has given the listener up, so the location is free for a new one.
      read->Destroy();
      constexpr auto kError = "Encountered a Database error. Error message= {1}, location: {0}.";
      call.Log(kError, event.error);
      return call.Fail(kError, event.error);
    }
    // A list is built from the snapshot itself and not from its JSON text. It also skips the line
    // logged for each change, just as it skipped the subscribing line.
    if (kind == LiveKind::List) return read->DeliverList(event.value);
    call.Log(event.value.Exists() ? "Received a data change at path: {0}." : kNoData);
    read->Deliver(event.value.RawJson());
  };
  CloudApp::Instance()->database->Listen(normalised, {read, changed});
}

// Goes straight to ReadOnce, so unlike ReadJson it does not log that it sends the request or
// whether data was found.
void Client::ReadValue(const QString& location, StringCallback decode, VoidCallback onFailed,
                       bool mustBeAuthenticated) {
  const DatabaseCall call("GetValue", location, onFailed, mustBeAuthenticated);
  call.Run(kKit, DatabaseCall::kAsking, [=] {
    ReadOnce(call, kFaulted, [=](const DataSnapshot& snapshot) { decode(snapshot.RawJson()); });
  });
}

// Existence is found by reading the value, so its JSON comes along with the answer. A location
// that does not exist ends in onSuccess with false, not in onFailed.
void Client::CheckIfReferenceExistsSDK(const QString& location,
                                       CheckIfReferenceExistsResult onSuccess,
                                       VoidCallback onFailed, bool mustBeAuthenticated) {
  const DatabaseCall call("CheckIfReferenceExists", location, onFailed, mustBeAuthenticated);
  call.Run(kKit, DatabaseCall::kAsking, [=] {
    call.Log("Calling GetValueAsync at location {0}...");
    ReadOnce(call, "Request is faulted, location: {0}, error ${1}",
             [=](const DataSnapshot& found) { onSuccess(found.Exists(), found.RawJson()); });
  });
}

void Client::SetRawJsonDataToLocationSDK(const QString& location, const QString& jsonObject,
                                         VoidCallback onSuccess, VoidCallback onFailed,
                                         bool mustBeAuthenticated) {
  // Without a condition the write replaces what is stored, whether or not it has changed since it
  // was read.
  WriteJsonSDK(location, jsonObject, onSuccess, onFailed, mustBeAuthenticated, std::nullopt);
}

void Client::WriteJsonSDK(const QString& location, const QString& json, VoidCallback onSuccess,
                          VoidCallback onFailed, bool mustBeAuthenticated,
                          const std::optional<Condition>& condition) {
  const DatabaseCall call("SetRawJsonDataToLocation", location, onFailed, mustBeAuthenticated);
  const auto write = [=] {
    call.Log("Calling SetRawJsonValueAsync at location {0}...");
    // Made before the text is parsed, so that text which is not JSON is logged and reported in the
    // same way as a fault from the kit.
    const KitCallback<> outcome =
        WriteOutcome(call, onSuccess, condition ? condition->onChanged : VoidCallback());
    const auto value = ParseJson(json);
    if (!value) return MainQueue::Answer(outcome, KitResult<>::Fault("The text is not JSON."));
    // If the answer is kChangedMeanwhile, outcome calls the condition's onChanged in place of
    // onFailed.
    if (condition) return At(call).SetIfUnchanged(*value, condition->etag, outcome);
    At(call).Set(*value, outcome);
  };
  // Empty text counts as a missing argument and is refused before the connectivity check. Text
  // that is not empty but malformed is found only inside write.
  call.Run(kKit, DatabaseCall::kWritingJson, write, !json.isEmpty());
}

// The value is already JSON, so nothing is parsed. A null is not refused here as it is in
// PushToArray, and the Realtime Database treats writing null as removing the data.
void Client::SetValueSDK(const QString& location, const DatabaseValue& value,
                         VoidCallback onSuccess, VoidCallback onFailed, bool mustBeAuthenticated) {
  const DatabaseCall call("SetValue", location, onFailed, mustBeAuthenticated);
  call.Run(kKit, DatabaseCall::kPlain,
           [=] { At(call).Set(value.json, WriteOutcome(call, onSuccess)); });
}

void Client::RemoveDataFromLocation(const QString& location, VoidCallback onSuccess,
                                    VoidCallback onFailed, bool mustBeAuthenticated) {
  const DatabaseCall call("RemoveDataFromLocation", location, onFailed, mustBeAuthenticated);
  call.Run(kKit, DatabaseCall::kAsking, [=] {
    call.Log("Calling RemoveDataFromLocation at location {0}...");
    // No onChanged is given, so the removal ends in either onSuccess or the failure callback.
    At(call).Remove(WriteOutcome(call, onSuccess));
  });
}
