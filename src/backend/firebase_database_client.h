#pragma once

#include <memory>

#include "backend/database_decoding.h"
#include "backend/database_subscription.h"
#include "engine/instance.h"
#include "kits/cloud/database_kit.h"

class DatabaseCall;
struct DatabaseForms;

// The realtime database, through the kit or through REST as the start-up probe found them, unless
// the operation's `DatabaseOptions` names a transport.
//
// A location is a path without a leading "/". An empty one is a delivery, not a failure: a null
// text, an absent record or an empty list. Nothing is retried. No callback runs inside the call,
// except the failure when no transport is permitted.
//
// A read is once, or live: a live read is a `DatabaseSubscription` that its caller holds, from
// `Subscribe` or `SubscribeList`. It ends with its holder or with its callback's owner.
class FirebaseDatabaseClient : public Component,
                               public SingletonPersistant<FirebaseDatabaseClient> {
  Q_OBJECT

 public:
  using CheckIfReferenceExistsResult = Callback<bool /*exists*/, const QString& /*rawJsonValue*/>;
  template <class T>
  using RequestJsonResult = Callback<const std::optional<T>&>;
  template <class T>
  using GetValueResult = Callback<const T&>;
  template <class T>
  using GetArrayResult = Callback<const std::vector<T>&>;
  using Options = DatabaseOptions;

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

  // JSON text of the location, or of the children that the query selects, as an object.
  static void GetRawDataFromLocation(const DatabaseQuery& query, StringCallback onRawDataLoaded,
                                     VoidCallback onFailed, Options options = {});

  static void CheckIfReferenceExists(const QString& location,
                                     CheckIfReferenceExistsResult onSuccess, VoidCallback onFailed,
                                     Options options = {});

  // A record. JSON that does not fit T is a failure.
  template <class T>
  static void GetDataFromLocation(const DatabaseQuery& query, RequestJsonResult<T> onDataLoaded,
                                  StringCallback onFailed, Options options = {}) {
    ReadRecord(query, DecodeInto(onDataLoaded, onFailed), onFailed, options);
  }

  // The location whole, or what a query selects of it, as T: now, then after every change. JSON
  // that does not fit T is a failure, after which the read goes on.
  template <class T>
  static DatabaseSubscription Subscribe(const DatabaseQuery& query, RequestJsonResult<T> onChanged,
                                        StringCallback onFailed, Options options = {}) {
    return Follow(LiveKind::Record, query, options, DecodeInto(onChanged, onFailed), onFailed);
  }
  // The children that a query selects, each as T, in the query's order.
  template <class T>
  static DatabaseSubscription SubscribeList(const DatabaseQuery& query, GetArrayResult<T> onChanged,
                                            StringCallback onFailed, Options options = {}) {
    return Follow(LiveKind::List, query, options, DecodeValueInto(onChanged, onFailed), onFailed);
  }
  // The first children in priority order.
  template <class T>
  static DatabaseSubscription GetListFromLocationLimited(const QString& location, int limit,
                                                         GetArrayResult<T> onDataLoaded,
                                                         StringCallback onFailed,
                                                         Options options = {}) {
    const DatabaseQuery firstByPriority{
        .path = location, .order = DatabaseQuery::Order::Priority, .limitToFirst = limit};
    return SubscribeList(firstByPriority, onDataLoaded, onFailed, options);
  }

  // Single values. An empty location gives a new T through the kit, and fails through REST.
  template <class T>
  static void GetValue(const QString& location, GetValueResult<T> onSuccess, VoidCallback onFailed,
                       Options options = {}) {
    ReadValue(location, ValueDecoding<T>(onSuccess, onFailed, options), onFailed, options);
  }

  // Writes replace the location whole.
  static void SetRawJsonDataToLocation(const QString& location, const QString& jsonObject,
                                       VoidCallback onSuccess, VoidCallback onFailed,
                                       Options options = {});
  template <class Record>
    requires(!std::convertible_to<Record, QString>)
  static void SetRawJsonDataToLocation(const QString& location, const Record& rawObject,
                                       VoidCallback onSuccess, VoidCallback onFailed,
                                       Options options = {}) {
    WriteRecord(location, ToJson(rawObject), onSuccess, onFailed, options);
  }

  // A text, number, flag or record; `nullptr` removes the location.
  static void SetValue(const QString& location, const DatabaseValue& value, VoidCallback onSuccess,
                       VoidCallback onFailed, Options options = {});

  static void RemoveDataFromLocation(const QString& location, VoidCallback onSuccess,
                                     VoidCallback onFailed, Options options = {});

  // Lists that are stored as {"Value": [...]}, read once; a live one is a subscription to an
  // `ArrayContainer`. A change reads the list and writes it back whole, unless another change came
  // between, in which case it reads the list again.
  template <class T>
  static void GetArrayFromLocation(const QString& location, GetArrayResult<T> onSuccss,
                                   VoidCallback onFailed, Options options = {}) {
    const GetValueResult<ArrayContainer<T>> unwrap(
        onSuccss.owner(), [onSuccss](const ArrayContainer<T>& stored) { onSuccss(stored.Value); });
    ReadArray(location, DecodeValueInto(unwrap, ArrayFailure(onFailed)), onFailed, options);
  }
  template <class T>
  static void SetArrayValue(const QString& location, const std::vector<T>& value,
                            VoidCallback onSuccess, VoidCallback onFailed, Options options = {}) {
    WriteArray(location, ToJson(value), onSuccess, onFailed, options);
  }
  // `onSuccess` gets the new element's index.
  static void PushToArray(const QString& location, const DatabaseValue& value,
                          IntegerCallback onSuccess, VoidCallback onFailed, Options options = {});
  // Removes the first match; finding none is a success too. The change is made even if the caller
  // is gone by then, so `match` must hold copies of what it needs.
  template <class T>
  static void RemoveArrayElement(const QString& location, std::function<bool(const T&)> match,
                                 VoidCallback onSuccess, VoidCallback onFailed,
                                 Options options = {}) {
    const auto matches = [match](const Json& stored) {
      const std::optional<T> element = FromJson<T>(stored);
      return element && match(*element);
    };
    RemoveFirst(location, matches, onSuccess, onFailed, options);
  }

 private:
  friend class DatabaseCall;

  using Transport = DatabaseTransport;

  // Makes a write depend on what the location held when it was read. If another write came
  // between, nothing is written and `onChanged` is called in place of both callbacks.
  struct Condition {
    QString etag;
    VoidCallback onChanged;
  };

  // The transport that the options name, else the permitted one, else none.
  static std::optional<Transport> Chosen(const Options& options);
  // Fails at once when no transport is given.
  static DatabaseSubscription Follow(LiveKind kind, const DatabaseQuery& query,
                                     const Options& options, StringCallback receiver,
                                     StringCallback onFailed);
  // The forms of that transport.
  static const DatabaseForms* FormsOf(const Options& options);

  // A kit value as T, where REST has only text to go by, whose emptiness is a failure.
  template <class T>
  static StringCallback ValueDecoding(GetValueResult<T> onSuccess, VoidCallback onFailed,
                                      const Options& options) {
    const bool kit = Chosen(options) == Transport::Kit;
    return DecodeValueInto(onSuccess, CastFailure(kit ? "GetValue" : "GetValueRequest", onFailed));
  }

  // The typed operations on JSON text, so that the templates hold nothing but the decoding.
  static void ReadRecord(const DatabaseQuery& query, StringCallback decode, StringCallback onFailed,
                         const Options& options);
  static void ReadValue(const QString& location, StringCallback decode, VoidCallback onFailed,
                        const Options& options);
  static void ReadArray(const QString& location, StringCallback decode, VoidCallback onFailed,
                        const Options& options);
  static void WriteRecord(const QString& location, const Json& record, VoidCallback onSuccess,
                          VoidCallback onFailed, const Options& options);
  static void WriteArray(const QString& location, const Json& elements, VoidCallback onSuccess,
                         VoidCallback onFailed, const Options& options,
                         const std::optional<Condition>& condition = std::nullopt);
  static void WriteJson(const QString& location, const QString& json, VoidCallback onSuccess,
                        VoidCallback onFailed, const Options& options,
                        const std::optional<Condition>& condition);
  // Reads the list, changes it and writes it back, reading again if another write came between.
  // `change` returns what to call once the list is written.
  static void ChangeArray(const DatabaseCall& call, const Options& options,
                          std::function<VoidCallback(std::vector<Json>&)> change,
                          VoidCallback onFailed, int attempt = 1);
  static void RemoveFirst(const QString& location, std::function<bool(const Json&)> matches,
                          VoidCallback onSuccess, VoidCallback onFailed, const Options& options);

  bool isInitialized_ = false;
  bool canUseFirebaseSDK_ = false;
  bool canUseFirebaseRequests_ = false;
};
