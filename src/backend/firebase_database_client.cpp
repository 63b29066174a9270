#include "backend/firebase_database_client.h"

#include "backend/database_call.h"
#include "backend/database_forms.h"
#include "backend/firebase_manager.h"
#include "backend/log_redaction.h"
#include "backend/online_manager_settings.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/main_queue.h"
#include "kits/cloud/cloud_app.h"

namespace {

using Client = FirebaseDatabaseClient;
using FetchMethod = GameData::DatabaseFetchMethod;

bool CatalogueAllows(FetchMethod method) {
  const auto& catalogue = Catalogue::Current;
  const FetchMethod forced = catalogue ? catalogue->ForceDatabaseFetchMethod : FetchMethod::None;
  return forced == FetchMethod::None || forced == method;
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

std::optional<DatabaseTransport> Client::Chosen(const Options& options) {
  if (options.transport) return options.transport;
  if (CanUseFirebaseSDK()) return Transport::Kit;
  if (CanUseFirebaseRequests()) return Transport::Rest;
  return std::nullopt;
}

const DatabaseForms* Client::FormsOf(const Options& options) {
  const std::optional<Transport> transport = Chosen(options);
  if (!transport) return nullptr;
  return *transport == Transport::Kit ? &kKitForms : &kRestForms;
}

void Client::GetRawDataFromLocation(const DatabaseQuery& query, StringCallback onRawDataLoaded,
                                    VoidCallback onFailed, Options options) {
  const DatabaseForms* forms = FormsOf(options);
  if (!forms) return onFailed();
  forms->readRaw(query, onRawDataLoaded, onFailed, options.SignedIn());
}

void Client::CheckIfReferenceExists(const QString& location, CheckIfReferenceExistsResult onSuccess,
                                    VoidCallback onFailed, Options options) {
  const DatabaseForms* forms = FormsOf(options);
  if (!forms) return onFailed();
  forms->checkExists(location, onSuccess, onFailed, options.SignedIn());
}

void Client::SetRawJsonDataToLocation(const QString& location, const QString& jsonObject,
                                      VoidCallback onSuccess, VoidCallback onFailed,
                                      Options options) {
  WriteJson(location, jsonObject, onSuccess, onFailed, options, std::nullopt);
}

void Client::WriteJson(const QString& location, const QString& json, VoidCallback onSuccess,
                       VoidCallback onFailed, const Options& options,
                       const std::optional<Condition>& condition) {
  const DatabaseForms* forms = FormsOf(options);
  if (!forms) return onFailed();
  forms->writeJson(location, json, onSuccess, onFailed, options.SignedIn(),
                   condition ? condition->etag : QString(),
                   condition ? condition->onChanged : VoidCallback());
}

void Client::SetValue(const QString& location, const DatabaseValue& value, VoidCallback onSuccess,
                      VoidCallback onFailed, Options options) {
  const DatabaseForms* forms = FormsOf(options);
  if (!forms) return onFailed();
  forms->setValue(location, value, onSuccess, onFailed, options.SignedIn());
}

void Client::RemoveDataFromLocation(const QString& location, VoidCallback onSuccess,
                                    VoidCallback onFailed, Options options) {
  const DatabaseForms* forms = FormsOf(options);
  if (!forms) return onFailed();
  forms->remove(location, onSuccess, onFailed, options.SignedIn());
}

void Client::ReadRecord(const DatabaseQuery& query, StringCallback decode, StringCallback onFailed,
                        const Options& options) {
  const DatabaseForms* forms = FormsOf(options);
  if (!forms) return onFailed("[GetDataFromLocation]: Cannot fetch database in either method");
  forms->readRecord(query, decode, onFailed, options.SignedIn());
}

void Client::ReadValue(const QString& location, StringCallback decode, VoidCallback onFailed,
                       const Options& options) {
  const DatabaseForms* forms = FormsOf(options);
  if (!forms) return onFailed();
  forms->readValue(location, decode, onFailed, options.SignedIn());
}

void Client::WriteRecord(const QString& location, const Json& record, VoidCallback onSuccess,
                         VoidCallback onFailed, const Options& options) {
  const DatabaseCall call("SetRawJsonDataToLocation(object)", location, onFailed);
  if (record.is_null()) {
    call.LogError("rawObject is null !!");
    return MainQueue::Answer(onFailed);
  }
  call.Log("Serializing object...");
  const QString text = JsonText(record);
  call.Log("Calling SetRawJsonDataToLocation with serialized value...");
  SetRawJsonDataToLocation(location, text, onSuccess, onFailed, options);
}
