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
