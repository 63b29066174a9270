#include "backend/firebase_database_client.h"

#include "app/catalogue/game_data.h"
#include "app/game_statics.h"
#include "backend/database/database_call.h"
#include "backend/database/live_read.h"
#include "backend/firebase_manager.h"
#include "backend/log_redaction.h"
#include "backend/online_manager_settings.h"
#include "engine/main_queue.h"
#include "kits/cloud/cloud_app.h"

namespace {

using Client = FirebaseDatabaseClient;
using FetchMethod = GameData::DatabaseFetchMethod;

bool CatalogueAllows(FetchMethod method) {
  const auto& catalogue = GameStatics::GameData;
  const FetchMethod forced = catalogue ? catalogue->ForceDatabaseFetchMethod : FetchMethod::None;
  return forced == FetchMethod::None || forced == method;
}

// The form of the permitted transport, or null.
template <class Form>
Form* Choose(Form* kit, std::type_identity_t<Form>* rest) {
  if (Client::CanUseFirebaseSDK()) return kit;
  return Client::CanUseFirebaseRequests() ? rest : nullptr;
}

}  // namespace

void Client::Init() {
  VlDebugLogger& logger = DatabaseLogger();
  logger.LoggingLevel =
      OnlineManagerSettings::LevelFor(OnlineManagerSettings::Instance().EnableDatabaseDebugLogging);
  logger.Log(":Init().");
  if (isInitialized_) return;
  if (!FirebaseManager::Instance()->IsInitialized()) {
    return logger.Log(":Init() : FirebaseManager was not initialized.");
  }
  CloudApp::Instance()->database->GoOnline();
  isInitialized_ = true;
}

bool Client::CanUseFirebaseSDK() {
  return Instance()->canUseFirebaseSDK_ && CatalogueAllows(FetchMethod::SDK);
}

bool Client::CanUseFirebaseRequests() {
  return Instance()->canUseFirebaseRequests_ && CatalogueAllows(FetchMethod::Requests);
}

DatabaseReference Client::DbInstance() {
  return DatabaseReference(*CloudApp::Instance()->database);
}

QString Client::GetDatabaseUri(const QString& location) {
  return OnlineManagerSettings::EditorDatabaseUrl() + QUrl::toPercentEncoding(location, "/") +
         ".json";
}

void Client::GetRawDataFromLocation(const QString& location, StringCallback onRawDataLoaded,
                                    VoidCallback onFailed, bool subscribeToValueChanges,
                                    bool mustBeAuthenticated) {
  const auto form = Choose(GetRawDataFromLocationSDK, GetRawDataFromLocationRequest);
  if (!form) return onFailed();
  form(location, onRawDataLoaded, onFailed, subscribeToValueChanges, mustBeAuthenticated);
}

void Client::CheckIfReferenceExists(const QString& location, CheckIfReferenceExistsResult onSuccess,
                                    VoidCallback onFailed, bool mustBeAuthenticated) {
  const auto form = Choose(CheckIfReferenceExistsSDK, CheckIfReferenceExistsRequest);
  if (!form) return onFailed();
  form(location, onSuccess, onFailed, mustBeAuthenticated);
}

void Client::SetRawJsonDataToLocation(const QString& location, const QString& jsonObject,
                                      VoidCallback onSuccess, VoidCallback onFailed,
                                      bool mustBeAuthenticated) {
  const auto form = Choose(SetRawJsonDataToLocationSDK, SetRawJsonDataToLocationRequest);
  if (!form) return onFailed();
  form(location, jsonObject, onSuccess, onFailed, mustBeAuthenticated);
}

void Client::WriteJson(const QString& location, const QString& json, VoidCallback onSuccess,
                       VoidCallback onFailed, const std::optional<Condition>& condition) {
  const auto form = Choose(WriteJsonSDK, WriteJsonRequest);
  if (!form) return onFailed();
  form(location, json, onSuccess, onFailed, /*mustBeAuthenticated=*/true, condition);
}

void Client::SetValue(const QString& location, const DatabaseValue& value, VoidCallback onSuccess,
                      VoidCallback onFailed, bool mustBeAuthenticated) {
  const auto form = Choose(SetValueSDK, SetValueRequest);
  if (!form) return onFailed();
  form(location, value, onSuccess, onFailed, mustBeAuthenticated);
}

void Client::ReadRecord(const QString& location, StringCallback decode, StringCallback onFailed,
                        bool live, bool mustBeAuthenticated) {
  const auto form = Choose(ReadRecordSDK, ReadRecordRequest);
  if (!form) return onFailed("[GetDataFromLocation]: Cannot fetch database in either method");
  form(location, decode, onFailed, live, mustBeAuthenticated);
}

void Client::ReadList(const QString& location, int limit, StringCallback decode,
                      StringCallback onFailed, bool mustBeAuthenticated) {
  ReadListOver(Chosen(), location, limit, decode, onFailed, mustBeAuthenticated);
}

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
    return Follow(LiveKind::List, transport, firstByPriority, mustBeAuthenticated, decode, onFailed)
        .Release();
  }
  const auto table = *transport == Transport::Kit ? &Client::sdkQuerySubscriptions_
                                                  : &Client::requestSubscriptions_;
  FollowAt(table, /*replaces=*/true, LiveKind::List, *transport, firstByPriority,
           mustBeAuthenticated, decode, onFailed);
}

void Client::WriteRecord(const QString& location, const Json& record, VoidCallback onSuccess,
                         VoidCallback onFailed, bool mustBeAuthenticated) {
  const DatabaseCall call("SetRawJsonDataToLocation(object)", location, onFailed);
  if (record.is_null()) {
    call.LogError("rawObject is null !!");
    return MainQueue::Answer(onFailed);
  }
  call.Log("Serializing object...");
  const QString text = JsonText(record);
  call.Log("Calling SetRawJsonDataToLocation with serialized value...");
  SetRawJsonDataToLocation(location, text, onSuccess, onFailed, mustBeAuthenticated);
}

void Client::UnsubscribeFromLocation(const QString& location) {
  Client& client = *Instance();
  for (Subscriptions* table :
       {&client.sdkQuerySubscriptions_, &client.sdkSubscriptions_, &client.requestSubscriptions_}) {
    table->erase(location);
  }
}

void Client::Register(Subscriptions& table, const QString& location,
                      DatabaseSubscription subscription) {
  if (!subscription.IsLive()) return;
  DatabaseSubscription& entry = table[location];
  if (entry.IsLive()) {
    DatabaseLogger().LogError("Dublicate Reference in location: " + WithoutPushToken(location));
    subscription.Release();
  } else {
    entry = std::move(subscription);
  }
}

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

LiveStyle StyleOf(int kind, DatabaseTransport transport) {
  using Logged = DatabaseCall::Wording::Logged;
  const bool kit = transport == DatabaseTransport::Kit;
  DatabaseCall::Wording reading = DatabaseCall::kReading;
  switch (kind) {
    case 0:
      return {kit ? "GetRawDataFromLocation" : "GetRawDataFromLocationRequest", reading};
    case 1:
      reading.failsWithLogLine = !kit;
      return {kit ? "GetDataFromLocation" : "GetDataFromLocationRequest", reading};
    default:
      return {kit ? "GetListFromLocationLimited" : "GetListFromLocationLimitedRequest",
              {.offlineFailure = "No internet connection available.",
               .logged = kit ? Logged::Errors : Logged::Nothing}};
  }
}

}  // namespace

void Client::FollowAt(Subscriptions Client::* table, bool replaces, LiveKind kind,
                      Transport transport, const DatabaseQuery& query, bool mustBeAuthenticated,
                      StringCallback receiver, StringCallback onFailed) {
  const QString location = query.path;
  const auto keep = [=](LiveRead* read) {
    if (replaces) UnsubscribeFromLocation(location);
    Register(Instance()->*table, location, DatabaseSubscription(read));
  };
  Follow(kind, transport, query, mustBeAuthenticated, receiver, onFailed, keep).Release();
}

DatabaseSubscription Client::Follow(LiveKind kind, std::optional<Transport> transport,
                                    const DatabaseQuery& query, bool mustBeAuthenticated,
                                    StringCallback receiver, StringCallback onFailed,
                                    std::function<void(LiveRead*)> onStarting) {
  if (!transport) {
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
  const LiveStyle style = StyleOf(static_cast<int>(kind), *transport);
  // A read that fails its checks never starts, and leaves its location free.
  const StringCallback refused(AppOwner(), [alive, onFailed](const QString& why) {
    if (alive) alive->Destroy();
    onFailed(why);
  });
  const DatabaseCall checks(style.name, query.path, refused, mustBeAuthenticated);
  const DatabaseCall call(style.name, query.path, onFailed, mustBeAuthenticated);
  checks.Run(*transport, style.wording, [=] {
    if (!alive) return;
    if (onStarting) onStarting(alive);
    *transport == Transport::Kit ? ListenOverKit(call, query, kind, alive)
                                 : FollowOverRest(call, query, kind, alive);
  });
  return DatabaseSubscription(read);
}
