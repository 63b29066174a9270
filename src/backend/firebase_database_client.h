#pragma once

#include <map>
#include <memory>

#include "backend/database/database_subscription.h"
#include "backend/database/decoding.h"
#include "engine/instance.h"
#include "framework/library/string_key_value_dict.h"
#include "kits/cloud/database_kit.h"

class DatabaseCall;
class EventSource;
class LiveRead;

// The realtime database, through the kit or through REST as the start-up probe found them. A form
// whose name ends in SDK or Request uses that transport whatever the probe said.
//
// A location is a path without a leading "/". An empty one is a delivery, not a failure: a null
// text, an absent record or an empty list. Nothing is retried. No callback runs inside the call,
// except the failure when no transport is permitted. A live read ends with its callback's owner.
//
// A live read is a `DatabaseSubscription` that its caller holds: `Subscribe` and `SubscribeList`.
// The older entries with a `subscribeToValueChanges` flag start the same, and keep it in a table
// by location for `UnsubscribeFromLocation`, or leave it to run until its callback's owner ends.
class FirebaseDatabaseClient : public Component,
                               public SingletonPersistant<FirebaseDatabaseClient> {
  Q_OBJECT

 public:
  using CheckIfReferenceExistsResult = Callback<bool /*exists*/, const QString& /*rawJsonValue*/>;
  using EventSourceResult = Callback<std::shared_ptr<EventSource>>;
  template <class T>
  using RequestJsonResult = Callback<const std::optional<T>&>;
  template <class T>
  using GetValueResult = Callback<const T&>;
  template <class T>
  using GetArrayResult = Callback<const std::vector<T>&>;

  // Whether a live read needs a signed-in player, and sends the player's token.
  enum class Access { SignedIn, Public };

  void Init();

  // What the probe found, less what the catalogue's `ForceDatabaseFetchMethod` withdraws.
  static bool CanUseFirebaseSDK();
  static bool CanUseFirebaseRequests();
  static void SetCanUseFirebaseSDK(bool answered) { Instance()->canUseFirebaseSDK_ = answered; }
  static void SetCanUseFirebaseRequests(bool answered) {
    Instance()->canUseFirebaseRequests_ = answered;
  }

  // The root, for features that use the kit themselves.
  static DatabaseReference DbInstance();
  static QString GetDatabaseUri(const QString& location);

  // JSON text. `UnsubscribeFromLocation` does not end these when they are live.
  static void GetRawDataFromLocation(const QString& location, StringCallback onRawDataLoaded,
                                     VoidCallback onFailed, bool subscribeToValueChanges = false,
                                     bool mustBeAuthenticated = true);
  static void GetRawDataFromLocationSDK(const QString& location, StringCallback onRawDataLoaded,
                                        VoidCallback onFailed, bool subscribeToValueChanges = false,
                                        bool mustBeAuthenticated = true);
  static void GetRawDataFromLocationRequest(const QString& location, StringCallback onRawDataLoaded,
                                            VoidCallback onFailed,
                                            bool subscribeToValueChanges = false,
                                            bool mustBeAuthenticated = true);
  static void GetRawDataFromLocationRequest(const QString& location,
                                            const StringKeyValueDict& parameters,
                                            StringCallback onRawDataLoaded, VoidCallback onFailed,
                                            bool mustBeAuthenticated = true);
  // Hands over a stream that has no handlers and is not open; it may do so inside the call.
  static void SubscribeToLocationRequest(const QString& location, EventSourceResult onSubscribed,
                                         VoidCallback onFailed, bool mustBeAuthenticated = true);

  static void CheckIfReferenceExists(const QString& location,
                                     CheckIfReferenceExistsResult onSuccess, VoidCallback onFailed,
                                     bool mustBeAuthenticated = true);
  static void CheckIfReferenceExistsSDK(const QString& location,
                                        CheckIfReferenceExistsResult onSuccess,
                                        VoidCallback onFailed, bool mustBeAuthenticated = true);
  static void CheckIfReferenceExistsRequest(const QString& location,
                                            CheckIfReferenceExistsResult onSuccess,
                                            VoidCallback onFailed, bool mustBeAuthenticated = true);

  // Records. JSON that does not fit T is a failure, after which a live read goes on.
  template <class T>
  static void GetDataFromLocation(const QString& location, RequestJsonResult<T> onDataLoaded,
                                  StringCallback onFailed, bool subscribeToValueChanges = false,
                                  bool mustBeAuthenticated = true) {
    ReadRecord(location, DecodeInto(onDataLoaded, onFailed), onFailed, subscribeToValueChanges,
               mustBeAuthenticated);
  }
  template <class T>
  static void GetDataFromLocationSDK(const QString& location, RequestJsonResult<T> onDataLoaded,
                                     StringCallback onFailed, bool subscribeToValueChanges = false,
                                     bool mustBeAuthenticated = true) {
    ReadRecordSDK(location, DecodeInto(onDataLoaded, onFailed), onFailed, subscribeToValueChanges,
                  mustBeAuthenticated);
  }
  template <class T>
  static void GetDataFromLocationRequest(const QString& location, RequestJsonResult<T> onDataLoaded,
                                         StringCallback onFailed,
                                         bool subscribeToValueChanges = false,
                                         bool mustBeAuthenticated = true) {
    ReadRecordRequest(location, DecodeInto(onDataLoaded, onFailed), onFailed,
                      subscribeToValueChanges, mustBeAuthenticated);
  }

  // The first children in priority order, live. It replaces every typed read of the location.
  template <class T>
  static void GetListFromLocationLimited(const QString& location, int limit,
                                         GetArrayResult<T> onDataLoaded, StringCallback onFailed,
                                         bool mustBeAuthenticated = true) {
    ReadList(location, limit, DecodeValueInto(onDataLoaded, onFailed), onFailed,
             mustBeAuthenticated);
  }
  template <class T>
  static void GetListFromLocationLimitedRequest(const QString& location, int limit,
                                                GetArrayResult<T> onDataLoaded,
                                                StringCallback onFailed,
                                                bool mustBeAuthenticated = true) {
    ReadListRequest(location, limit, DecodeValueInto(onDataLoaded, onFailed), onFailed,
                    mustBeAuthenticated);
  }

  // The location whole, or what a query selects of it, as T, over the permitted transport.
  template <class T>
  static DatabaseSubscription Subscribe(const DatabaseQuery& query, RequestJsonResult<T> onChanged,
                                        StringCallback onFailed, Access access = Access::SignedIn) {
    return Follow(LiveKind::Record, Chosen(), query, access == Access::SignedIn,
                  DecodeInto(onChanged, onFailed), onFailed);
  }
  // The children that a query selects, each as T, in the query's order.
  template <class T>
  static DatabaseSubscription SubscribeList(const DatabaseQuery& query, GetArrayResult<T> onChanged,
                                            StringCallback onFailed,
                                            Access access = Access::SignedIn) {
    return Follow(LiveKind::List, Chosen(), query, access == Access::SignedIn,
                  DecodeValueInto(onChanged, onFailed), onFailed);
  }

  // Ends the first live record read of each transport, and the list query.
  static void UnsubscribeFromLocation(const QString& location);

  // Single values. An empty location gives a new T through the kit, and fails through REST.
  template <class T>
  static void GetValue(const QString& location, GetValueResult<T> onSuccess, VoidCallback onFailed,
                       bool mustBeAuthenticated = true) {
    ReadValue(location, DecodeValueInto(onSuccess, CastFailure("GetValue", onFailed)), onFailed,
              mustBeAuthenticated);
  }
  template <class T>
  static void GetValueRequest(const QString& location, GetValueResult<T> onSuccess,
                              VoidCallback onFailed, bool mustBeAuthenticated = true) {
    ReadValueRequest(location, DecodeValueInto(onSuccess, CastFailure("GetValueRequest", onFailed)),
                     onFailed, mustBeAuthenticated);
  }

  // Writes replace the location whole.
  static void SetRawJsonDataToLocation(const QString& location, const QString& jsonObject,
                                       VoidCallback onSuccess, VoidCallback onFailed,
                                       bool mustBeAuthenticated = true);
  template <class Record>
    requires(!std::convertible_to<Record, QString>)
  static void SetRawJsonDataToLocation(const QString& location, const Record& rawObject,
                                       VoidCallback onSuccess, VoidCallback onFailed,
                                       bool mustBeAuthenticated = true) {
    WriteRecord(location, ToJson(rawObject), onSuccess, onFailed, mustBeAuthenticated);
  }
  static void SetRawJsonDataToLocationSDK(const QString& location, const QString& jsonObject,
                                          VoidCallback onSuccess, VoidCallback onFailed,
                                          bool mustBeAuthenticated = true);
  static void SetRawJsonDataToLocationRequest(const QString& location, const QString& jsonObject,
                                              VoidCallback onSuccess, VoidCallback onFailed,
                                              bool mustBeAuthenticated = true);

  // A text, number, flag or record; `nullptr` removes the location.
  static void SetValue(const QString& location, const DatabaseValue& value, VoidCallback onSuccess,
                       VoidCallback onFailed, bool mustBeAuthenticated = true);
  static void SetValueSDK(const QString& location, const DatabaseValue& value,
                          VoidCallback onSuccess, VoidCallback onFailed,
                          bool mustBeAuthenticated = true);
  static void SetValueRequest(const QString& location, const DatabaseValue& value,
                              VoidCallback onSuccess, VoidCallback onFailed,
                              bool mustBeAuthenticated = true);

  static void RemoveDataFromLocation(const QString& location, VoidCallback onSuccess,
                                     VoidCallback onFailed, bool mustBeAuthenticated = true);
  static void RemoveDataFromLocationWebRequest(const QString& location, VoidCallback onSuccess,
                                               VoidCallback onFailed,
                                               bool mustBeAuthenticated = true);

  // Lists that are stored as {"Value": [...]}. A change reads the list and writes it back whole,
  // unless another change came between, in which case it reads the list again.
  template <class T>
  static void GetArrayFromLocation(const QString& location, GetArrayResult<T> onSuccss,
                                   VoidCallback onFailed, bool subscribeToValueChanges = false,
                                   bool mustBeAuthenticated = true) {
    const GetValueResult<ArrayContainer<T>> unwrap(
        onSuccss.owner(), [onSuccss](const ArrayContainer<T>& stored) { onSuccss(stored.Value); });
    ReadArray(location, DecodeValueInto(unwrap, ArrayFailure(onFailed)), onFailed,
              subscribeToValueChanges, mustBeAuthenticated);
  }
  template <class T>
  static void SetArrayValue(const QString& location, const std::vector<T>& value,
                            VoidCallback onSuccess, VoidCallback onFailed,
                            bool mustBeAuthenticated = true) {
    WriteArray(location, ToJson(value), onSuccess, onFailed, mustBeAuthenticated);
  }
  // `onSuccess` gets the new element's index.
  static void PushToArray(const QString& location, const DatabaseValue& value,
                          IntegerCallback onSuccess, VoidCallback onFailed,
                          bool mustBeAuthenticated = true);
  // Removes the first match; finding none is a success too. The change is made even if the caller
  // is gone by then, so `match` must hold copies of what it needs.
  template <class T>
  static void RemoveArrayElement(const QString& location, std::function<bool(const T&)> match,
                                 VoidCallback onSuccess, VoidCallback onFailed,
                                 bool mustBeAuthenticated = true) {
    const auto matches = [match](const Json& stored) {
      const std::optional<T> element = FromJson<T>(stored);
      return element && match(*element);
    };
    RemoveFirst(location, matches, onSuccess, onFailed, mustBeAuthenticated);
  }

 private:
  friend class DatabaseCall;

  using Subscriptions = std::map<QString, DatabaseSubscription>;
  using Transport = DatabaseTransport;

  // Makes a write depend on what the location held when it was read. If another write came
  // between, nothing is written and `onChanged` is called in place of both callbacks.
  struct Condition {
    QString etag;
    VoidCallback onChanged;
  };

  static void Register(Subscriptions& table, const QString& location,
                       DatabaseSubscription subscription);

  // Replaces every live read of the location.
  static void ReadListOver(std::optional<Transport> transport, const QString& location, int limit,
                           StringCallback decode, StringCallback onFailed,
                           bool mustBeAuthenticated);
  // The permitted transport, or none.
  static std::optional<Transport> Chosen();
  // Fails at once when no transport is given. `onStarting` hears of a read that has passed its
  // checks, just before it starts.
  static DatabaseSubscription Follow(LiveKind kind, std::optional<Transport> transport,
                                     const DatabaseQuery& query, bool mustBeAuthenticated,
                                     StringCallback receiver, StringCallback onFailed,
                                     std::function<void(LiveRead*)> onStarting = {});
  // The same, kept in a table once it has passed its checks, perhaps in place of every other live
  // read of its location.
  static void FollowAt(Subscriptions FirebaseDatabaseClient::* table, bool replaces, LiveKind kind,
                       Transport transport, const DatabaseQuery& query, bool mustBeAuthenticated,
                       StringCallback receiver, StringCallback onFailed);
  static void ListenOverKit(const DatabaseCall& call, const DatabaseQuery& query, LiveKind kind,
                            LiveRead* read);
  static void FollowOverRest(const DatabaseCall& call, const DatabaseQuery& query, LiveKind kind,
                             LiveRead* read);

  // The typed operations on JSON text, so that the templates hold nothing but the decoding.
  static void ReadRecord(const QString& location, StringCallback decode, StringCallback onFailed,
                         bool live, bool mustBeAuthenticated);
  static void ReadRecordSDK(const QString& location, StringCallback decode, StringCallback onFailed,
                            bool live, bool mustBeAuthenticated);
  static void ReadRecordRequest(const QString& location, StringCallback decode,
                                StringCallback onFailed, bool live, bool mustBeAuthenticated);
  static void ReadList(const QString& location, int limit, StringCallback decode,
                       StringCallback onFailed, bool mustBeAuthenticated);
  static void ReadListRequest(const QString& location, int limit, StringCallback decode,
                              StringCallback onFailed, bool mustBeAuthenticated);
  static void ReadValue(const QString& location, StringCallback decode, VoidCallback onFailed,
                        bool mustBeAuthenticated);
  static void ReadValueRequest(const QString& location, StringCallback decode,
                               VoidCallback onFailed, bool mustBeAuthenticated);
  static void ReadArray(const QString& location, StringCallback decode, VoidCallback onFailed,
                        bool live, bool mustBeAuthenticated);
  static void WriteRecord(const QString& location, const Json& record, VoidCallback onSuccess,
                          VoidCallback onFailed, bool mustBeAuthenticated);
  static void WriteArray(const QString& location, const Json& elements, VoidCallback onSuccess,
                         VoidCallback onFailed, bool mustBeAuthenticated,
                         const std::optional<Condition>& condition = std::nullopt);
  static void WriteJson(const QString& location, const QString& json, VoidCallback onSuccess,
                        VoidCallback onFailed, const std::optional<Condition>& condition);
  static void WriteJsonSDK(const QString& location, const QString& json, VoidCallback onSuccess,
                           VoidCallback onFailed, bool mustBeAuthenticated,
                           const std::optional<Condition>& condition);
  static void WriteJsonRequest(const QString& location, const QString& json, VoidCallback onSuccess,
                               VoidCallback onFailed, bool mustBeAuthenticated,
                               const std::optional<Condition>& condition);
  // Reads the list, changes it and writes it back, reading again if another write came between.
  // `change` returns what to call once the list is written.
  static void ChangeArray(const DatabaseCall& call,
                          std::function<VoidCallback(std::vector<Json>&)> change,
                          VoidCallback onFailed, int attempt = 1);
  static void RemoveFirst(const QString& location, std::function<bool(const Json&)> matches,
                          VoidCallback onSuccess, VoidCallback onFailed, bool mustBeAuthenticated);

  bool isInitialized_ = false;
  bool canUseFirebaseSDK_ = false;
  bool canUseFirebaseRequests_ = false;
  Subscriptions sdkSubscriptions_;
  Subscriptions sdkQuerySubscriptions_;
  Subscriptions requestSubscriptions_;
};
