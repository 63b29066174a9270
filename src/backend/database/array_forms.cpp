// The database client's lists. A change works on the stored JSON, so the other elements go back
// exactly as they came, members that this version does not know included.

#include "backend/database/database_call.h"
#include "backend/firebase_database_client.h"
#include "engine/main_queue.h"

namespace {

using Client = FirebaseDatabaseClient;
using Elements = std::vector<Json>;

constexpr auto kKit = DatabaseCall::Transport::Kit;

// `change` returns what to call once the list is written.
void ChangeArray(const DatabaseCall& call, std::function<VoidCallback(Elements&)> change,
                 VoidCallback onFailed) {
  // The read, the change and the write are chained through callbacks, so this returns before the
  // list has been changed.
  call.Log("Calling GetArrayFromLocation()");
  const auto writeBack = [=](Elements elements) {
    // The change is made to the fetched copy in memory. The callback it returns becomes the
    // success callback of the write.
    const VoidCallback onSuccess = change(elements);
    call.Log("Updating array at location {0} .");
    Client::SetArrayValue(call.location, elements, onSuccess, onFailed, call.mustBeAuthenticated);
  };
  // A single read, because a live one would run writeBack again after each change, its own write
  // included.
  Client::GetArrayFromLocation<Json>(call.location, {Client::Instance(), writeBack}, onFailed,
                                     /*subscribeToValueChanges=*/false, call.mustBeAuthenticated);
}

}  // namespace

// A location without data arrives as a null string. It is logged and still passed on, so decode
// has to accept null as well as JSON text.
void Client::ReadArray(const QString& location, StringCallback decode, VoidCallback onFailed,
                       bool live, bool mustBeAuthenticated) {
  const DatabaseCall call("GetArrayFromLocation", location, onFailed, mustBeAuthenticated);
  // The wrapper takes the owner of decode, so a live read still ends when that owner does.
  const StringCallback receiver(decode.owner(), [=](const QString& json) {
    if (json.isNull()) {
      call.Log("No data found at location {0}, Invoking onSuccess with new array...");
    }
    decode(json);
  });
  call.Run(kKit, DatabaseCall::kAsking, [=] {
    GetRawDataFromLocation(location, receiver, onFailed, live, mustBeAuthenticated);
  });
}

// Puts the list into an object before it is written: the elements [1,2] are handed on as
// {"Value":[1,2]}.
void Client::WriteArray(const QString& location, const Json& elements, VoidCallback onSuccess,
                        VoidCallback onFailed, bool mustBeAuthenticated) {
  const DatabaseCall call("SetArrayValue", location, onFailed, mustBeAuthenticated);
  call.Run(kKit, {"Location and value must not be null or empty."}, [=] {
    WriteRecord(location, {{"Value", elements}}, onSuccess, onFailed, /*mustBeAuthenticated=*/true);
  });
}

void Client::PushToArray(const QString& location, const DatabaseValue& value,
                         IntegerCallback onSuccess, VoidCallback onFailed,
                         bool mustBeAuthenticated) {
  const DatabaseCall call("PushToArray", location, onFailed, mustBeAuthenticated);
  // PassesChecks has already answered onFailed when it returns false. Answering here too would
  // report one failure twice.
  if (!call.PassesChecks(kKit, DatabaseCall::kAsking)) return;
  if (value.json.is_null()) {
    call.LogError("Can not push 'null' to array.");
    return MainQueue::Answer(onFailed);
  }
  const auto append = [=](Elements& elements) {
    call.Log("Adding value to fetched array...");
    // Taken before the element is added, so it is the position the new element gets: 0 in an empty
    // list, 3 in a list of three.
    const int index = static_cast<int>(elements.size());
    elements.push_back(value.json);
    return VoidCallback(onSuccess.owner(), [onSuccess, index] { onSuccess(index); });
  };
  ChangeArray(call, append, onFailed);
}

// Removes at most one element, the first that matches. If none does, the list is written back
// unchanged and the call still ends in onSuccess.
void Client::RemoveFirst(const QString& location, std::function<bool(const Json&)> matches,
                         VoidCallback onSuccess, VoidCallback onFailed, bool mustBeAuthenticated) {
  const DatabaseCall call("RemoveArrayElement", location, onFailed, mustBeAuthenticated);
  if (!call.PassesChecks(kKit, DatabaseCall::kPlain)) return;
  const auto remove = [=](Elements& elements) {
    call.Log("Trying to remove item from fetched array...");
    const auto found = std::ranges::find_if(elements, matches);
    // The line is chosen before the erase, which makes found and the old end invalid.
    call.Log(found == elements.end() ? "Couldn't find item." : "Removed item successfully.");
    if (found != elements.end()) elements.erase(found);
    return onSuccess;
  };
  ChangeArray(call, remove, onFailed);
}
