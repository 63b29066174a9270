// The database client's lists. A change works on the stored JSON, so the other elements go back
// exactly as they came, members that this version does not know included. It is written only if
// the list is still as it was read, so that two players who change one list at the same moment
// both keep their change.

#include "backend/database_call.h"
#include "backend/firebase_database_client.h"
#include "engine/main_queue.h"

namespace {

using Client = FirebaseDatabaseClient;
using Elements = std::vector<Json>;

constexpr auto kKit = DatabaseCall::Transport::Kit;

// Each time the list changed between reading and writing it back, it is read again.
constexpr int kAttempts = 5;

}  // namespace

void Client::ReadArray(const QString& location, StringCallback decode, VoidCallback onFailed,
                       const Options& options) {
  const DatabaseCall call("GetArrayFromLocation", location, onFailed, options.SignedIn());
  const StringCallback receiver(decode.owner(), [=](const QString& json) {
    if (json.isNull()) {
      call.Log("No data found at location {0}, Invoking onSuccess with new array...");
    }
    decode(json);
  });
  call.Run(kKit, DatabaseCall::kAsking,
           [=] { GetRawDataFromLocation({location}, receiver, onFailed, options); });
}

void Client::WriteArray(const QString& location, const Json& elements, VoidCallback onSuccess,
                        VoidCallback onFailed, const Options& options,
                        const std::optional<Condition>& condition) {
  const DatabaseCall call("SetArrayValue", location, onFailed, options.SignedIn());
  // The list is written for the signed-in player, whatever its reading needed.
  const Options signedIn{.transport = options.transport};
  call.Run(kKit, {"Location and value must not be null or empty."}, [=] {
    const Json container = {{"Value", elements}};
    if (!condition) return WriteRecord(location, container, onSuccess, onFailed, signedIn);
    WriteJson(location, JsonText(container), onSuccess, onFailed, signedIn, condition);
  });
}

void Client::ChangeArray(const DatabaseCall& call, const Options& options,
                         std::function<VoidCallback(Elements&)> change, VoidCallback onFailed,
                         int attempt) {
  call.Log("Calling GetArrayFromLocation()");
  const auto writeBack = [=](const QString& stored) {
    QString error;
    const auto container = stored.isNull() ? ArrayContainer<Json>()
                                           : FromJsonText<ArrayContainer<Json>>(stored, &error);
    if (!container) return ArrayFailure(onFailed)(error);
    Elements elements = container->Value;
    const VoidCallback onSuccess = change(elements);
    const VoidCallback readAgain(AppOwner(), [=] {
      if (attempt < kAttempts) return ChangeArray(call, options, change, onFailed, attempt + 1);
      call.LogError("The list at {0} kept changing, so it was left as it is.");
      onFailed();
    });
    const Json read = stored.isNull() ? Json() : ParseJson(stored).value_or(Json());
    call.Log("Updating array at location {0} .");
    WriteArray(call.location, elements, onSuccess, onFailed, options,
               Condition{DatabaseETag(read), readAgain});
  };
  ReadArray(call.location, {Instance(), writeBack}, onFailed, options);
}

void Client::PushToArray(const QString& location, const DatabaseValue& value,
                         IntegerCallback onSuccess, VoidCallback onFailed, Options options) {
  const DatabaseCall call("PushToArray", location, onFailed, options.SignedIn());
  if (!call.PassesChecks(kKit, DatabaseCall::kAsking)) return;
  if (value.json.is_null()) {
    call.LogError("Can not push 'null' to array.");
    return MainQueue::Answer(onFailed);
  }
  const auto append = [=](Elements& elements) {
    call.Log("Adding value to fetched array...");
    const int index = static_cast<int>(elements.size());
    elements.push_back(value.json);
    return VoidCallback(onSuccess.owner(), [onSuccess, index] { onSuccess(index); });
  };
  ChangeArray(call, options, append, onFailed);
}

void Client::RemoveFirst(const QString& location, std::function<bool(const Json&)> matches,
                         VoidCallback onSuccess, VoidCallback onFailed, const Options& options) {
  const DatabaseCall call("RemoveArrayElement", location, onFailed, options.SignedIn());
  if (!call.PassesChecks(kKit, DatabaseCall::kPlain)) return;
  const auto remove = [=](Elements& elements) {
    call.Log("Trying to remove item from fetched array...");
    const auto found = std::ranges::find_if(elements, matches);
    call.Log(found == elements.end() ? "Couldn't find item." : "Removed item successfully.");
    if (found != elements.end()) elements.erase(found);
    return onSuccess;
  };
  ChangeArray(call, options, remove, onFailed);
}
