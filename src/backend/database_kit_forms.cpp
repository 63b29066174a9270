// The database client's operations over the kit.

#include "backend/database_call.h"
#include "backend/database_forms.h"
#include "backend/database_live_read.h"
#include "backend/firebase_database_client.h"
#include "engine/main_queue.h"
#include "kits/cloud/cloud_app.h"

namespace {

using Client = FirebaseDatabaseClient;
using Wording = DatabaseCall::Wording;

constexpr auto kKit = DatabaseCall::Transport::Kit;
// Has no {1}, so an error passed as the detail does not show in it; requests that want the error
// there pass a pattern of their own.
constexpr auto kFaulted = "Request is faulted, location: {0}.";
constexpr auto kNoData = "No data found at location: {0}.";

DatabaseReference At(const DatabaseCall& call) { return Client::DbInstance().Child(call.location); }

// Logs how a request ended, and tells the caller if it failed.
template <class T>
bool Completed(const DatabaseCall& call, const KitResult<T>& result, const char* faulted) {
  if (result.Completed()) {
    call.Log("Request completed, location: {0}.");
  } else {
    // A canceled request has its own text, whatever `faulted` says. `result.error` shows only
    // where the chosen text has a {1}.
    call.LogAndFail(result.Canceled() ? "Request was canceled, location: {0}." : faulted,
                    result.error);
  }
  return result.Completed();
}

// The query's own location is the reference's path, as the kit spells it.
void ReadOnce(const DatabaseCall& call, const DatabaseQuery& query, const char* faulted,
              std::function<void(const DataSnapshot&)> deliver) {
  // Only the path is replaced in the copy; the query's order and limits reach the kit as the
  // caller set them.
  DatabaseQuery normalised = query;
  normalised.path = At(call).Path();
  CloudApp::Instance()->database->Read(
      normalised, {Client::Instance(), [=](const KitResult<DataSnapshot>& result) {
                     // `Completed` has already told the caller of a failure, so `deliver` runs for
                     // completed reads alone and need not handle an error.
                     if (Completed(call, result, faulted)) deliver(result.value);
                   }});
}

// An absent location is still a completed read: it is logged as holding no data, and the
// snapshot's text goes to the receiver all the same.
void ReadJson(const DatabaseCall& call, const DatabaseQuery& query, const char* faulted,
              StringCallback receiver) {
  call.Log("Sending a Get request for data at location: {0}.");
  ReadOnce(call, query, faulted, [=](const DataSnapshot& snapshot) {
    call.Log(snapshot.Exists() ? "Data loaded successfully from: {0}." : kNoData);
    receiver(snapshot.RawJson());
  });
}

KitCallback<> WriteOutcome(const DatabaseCall& call, VoidCallback onSuccess,
                           VoidCallback onChanged = {}) {
  return {Client::Instance(), [=](const KitResult<>& result) {
            // Asked before `Completed`, which would report the refusal as a failure. A caller with
            // `onChanged` hears of a changed location there and not through its failure callback;
            // without `onChanged` the refusal counts as a fault like the others.
            if (onChanged && !result.Completed() && result.error == kChangedMeanwhile) {
              call.Log("The location has changed since it was read: {0}.");
              return onChanged();
            }
            if (Completed(call, result, kFaulted)) onSuccess();
          }};
}

void ReadRaw(const DatabaseQuery& query, StringCallback receiver, VoidCallback onFailed,
             bool signedIn) {
  const DatabaseCall call("GetRawDataFromLocation", query.path, onFailed, signedIn);
  call.Run(kKit, DatabaseCall::kReading, [=] { ReadJson(call, query, kFaulted, receiver); });
}

void ReadRecord(const DatabaseQuery& query, StringCallback decode, StringCallback onFailed,
                bool signedIn) {
  const DatabaseCall call("GetDataFromLocation", query.path, onFailed, signedIn);
  call.Run(kKit, DatabaseCall::kReading,
           [=] { ReadJson(call, query, "Request is faulted, location: {0}, error:{1}", decode); });
}

void Listen(const DatabaseCall& call, const DatabaseQuery& query, LiveKind kind, LiveRead* read) {
  if (kind != LiveKind::List) call.Log("Subscribing to value changes at DB location: {0}.");
  DatabaseQuery normalised = query;
  normalised.path = At(call).Path();
  const auto changed = [=](const KitResult<DataSnapshot>& event) {
    // An error ends the read for good. It is destroyed first, so the subscription already counts
    // as ended when the caller hears of the failure.
    if (!event.Completed()) {
      // The kit has given the listener up.
      read->Destroy();
      constexpr auto kError = "Encountered a Database error. Error message= {1}, location: {0}.";
      call.Log(kError, event.error);
      return call.Fail(kError, event.error);
    }
    // A list's updates go on as an array of the children, without the log lines that a record
    // gets.
    if (kind == LiveKind::List) return read->DeliverList(event.value);
    call.Log(event.value.Exists() ? "Received a data change at path: {0}." : kNoData);
    read->Deliver(event.value.RawJson());
  };
  // The callback belongs to the read and not to the client, because it uses `read` at every event.
  CloudApp::Instance()->database->Listen(normalised, {read, changed});
}

void ReadValue(const QString& location, StringCallback decode, VoidCallback onFailed,
               bool signedIn) {
  const DatabaseCall call("GetValue", location, onFailed, signedIn);
  call.Run(kKit, DatabaseCall::kAsking, [=] {
    // `{location}` makes a query of a path alone, without order or limit, so the whole value is
    // read.
    ReadOnce(call, {location}, kFaulted,
             [=](const DataSnapshot& snapshot) { decode(snapshot.RawJson()); });
  });
}

// An absent location is a success with `false`. The failure callback is for refused checks and for
// requests that did not complete.
void CheckExists(const QString& location, Callback<bool, const QString&> onSuccess,
                 VoidCallback onFailed, bool signedIn) {
  const DatabaseCall call("CheckIfReferenceExists", location, onFailed, signedIn);
  call.Run(kKit, DatabaseCall::kAsking, [=] {
    call.Log("Calling GetValueAsync at location {0}...");
    ReadOnce(call, {location}, "Request is faulted, location: {0}, error ${1}",
             [=](const DataSnapshot& found) { onSuccess(found.Exists(), found.RawJson()); });
  });
}

void WriteJson(const QString& location, const QString& json, VoidCallback onSuccess,
               VoidCallback onFailed, bool signedIn, const QString& ifMatch,
               VoidCallback onChanged) {
  const DatabaseCall call("SetRawJsonDataToLocation", location, onFailed, signedIn);
  const auto write = [=] {
    call.Log("Calling SetRawJsonValueAsync at location {0}...");
    const KitCallback<> outcome = WriteOutcome(call, onSuccess, onChanged);
    // Text that does not parse is never sent. Its fault goes through `outcome` like one from the
    // kit, so it is logged and reported in the same way.
    const auto value = ParseJson(json);
    if (!value) return MainQueue::Answer(outcome, KitResult<>::Fault("The text is not JSON."));
    // Null, not empty, marks an unconditional write: a tag that is empty but not null still goes
    // to `SetIfUnchanged`.
    if (!ifMatch.isNull()) return At(call).SetIfUnchanged(*value, ifMatch, outcome);
    At(call).Set(*value, outcome);
  };
  call.Run(kKit, DatabaseCall::kWritingJson, write, !json.isEmpty());
}

void SetValue(const QString& location, const DatabaseValue& value, VoidCallback onSuccess,
              VoidCallback onFailed, bool signedIn) {
  const DatabaseCall call("SetValue", location, onFailed, signedIn);
  // No `onChanged` is passed, so any result that is not completed ends in `onFailed`.
  call.Run(kKit, DatabaseCall::kPlain,
           [=] { At(call).Set(value.json, WriteOutcome(call, onSuccess)); });
}

void Remove(const QString& location, VoidCallback onSuccess, VoidCallback onFailed, bool signedIn) {
  const DatabaseCall call("RemoveDataFromLocation", location, onFailed, signedIn);
  call.Run(kKit, DatabaseCall::kAsking, [=] {
    call.Log("Calling RemoveDataFromLocation at location {0}...");
    At(call).Remove(WriteOutcome(call, onSuccess));
  });
}

}  // namespace

// Filled by position, so the order must be that of the fields in `DatabaseForms`; `Listen` takes
// the place of `follow`.
const DatabaseForms kKitForms{ReadRaw,   ReadRecord, ReadValue, CheckExists,
                              WriteJson, SetValue,   Remove,    Listen};
