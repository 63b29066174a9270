/*
 * Brings up the cloud app's services and the online modules in a fixed order, and lets go of the
 * services on quitting. `CheckDependencies` lets `Init` run only when the kit is available, and
 * `Init` walks a list of steps whose position outlives a failure, so that a retry doesn't repeat
 * the finished ones. The service pointers are borrowed from the app object and cleared together
 * with it. The static functions pass on to the auth client and to the crash reports.
 */
#include "backend/firebase_manager.h"

#include "backend/cloud_messaging.h"
#include "backend/database_listeners.h"
#include "backend/firebase_auth_client.h"
#include "backend/firebase_database_client.h"
#include "backend/firebase_remote_config_client.h"
#include "backend/firebase_storage_client.h"
#include "backend/online_manager_settings.h"
#include "engine/device.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "framework/widgets/remote/ui_remote_image.h"
#include "kits/cloud/cloud_app.h"
#include "kits/crash_reports.h"

namespace {

VlDebugLogger DebugLogger;

}  // namespace

void FirebaseManager::OnCreate() {
  KeepAcrossScenes();
  VlDebugLogger::CrashReporter = &CrashlyticsLogException;
  UIRemoteImage::StorageLoader = [](const QString& path, UIRemoteImage::PictureCallback show,
                                    VoidCallback failed) {
    // The widget's failure callback takes no argument, so the adapter drops the `DownloadState`
    // and keeps the original owner.
    FirebaseStorageClient::GetSpriteFromLocation(
        path, {}, std::move(show), {failed.owner(), [failed](const auto&) { failed(); }});
  };
  Device::Quitting.Subscribe(this, [this] { ReleaseServices(); });
}

void FirebaseManager::OnDestroy() { CrashReports::SetCollectionEnabled(false); }

void FirebaseManager::CheckDependencies(VoidCallback onComplete, VoidCallback onFailed) {
  if (isDependenciesReady_) return Init(onComplete, onFailed);
  CloudApp::Instance()->CheckDependencies(Bind([=, this](const KitResult<QString>& check) {
    // A check can complete and still report that the kit is unavailable, so both have to hold.
    isDependenciesReady_ = check.Completed() && check.value == CloudApp::kAvailable;
    if (isDependenciesReady_) return Init(onComplete, onFailed);
    DebugLogger.Log(Format("[FirebaseManager]::CheckDependencies Failed: {0}",
                           check.Completed() ? check.value : "task.IsCompleted=false"));
    onFailed();
  }));
}

void FirebaseManager::Init(VoidCallback onComplete, VoidCallback onFailed) {
  try {
    RunMissingSteps();
  } catch (const std::exception& error) {
    DebugLogger.LogError(
        Format("[FirebaseManager]::Init() Failed to initialize: {0}", error.what()));
    return onFailed();
  }
  // Outside the `try`, so that an exception from the caller's own callback isn't reported as a
  // failed start.
  onComplete();
}

void FirebaseManager::RunMissingSteps() {
  const std::function<void()> steps[] = {
      [this] { TakeServices(); },
      [] { AuthClient()->Init(); },
      [] { CloudMessaging::Initialize(); },
      [] {
        if (SetUpVoice) SetUpVoice();
      },
      [] { FirebaseRemoteConfigClient::Initialize(); },
      [this] { isInitialized_ = true; },  // The next two steps ask for it.
      [] { FirebaseStorageClient::Init(); },
      [] { DatabaseClient()->Init(); },
      [] { DatabaseListeners::Instance(); },  // Before the menu's screens ask for it.
      [this] { ApplyLogLevels(); },
      [this] { StartCrashReports(); },
      [] { DebugLogger.Log("[FirebaseManager]::Init()"); },
  };
  // The count goes up only after a step returns. If the step at index 4 throws, `stepsDone_` stays
  // 4 and the next call runs that step again from its beginning; after a full run it is 12 and the
  // loop does nothing.
  for (; stepsDone_ < std::size(steps); ++stepsDone_) steps[stepsDone_]();
}

// Has to be the first step, as `ApplyLogLevels` uses `FirebaseAppDI` without a check.
void FirebaseManager::TakeServices() {
  FirebaseAppDI = CloudApp::Instance();
  FirebaseStorageDI = FirebaseAppDI->storage;
  FirebaseAuthDI = FirebaseAppDI->auth;
  FirebaseDatabaseDI = FirebaseAppDI->database;
  FirebaseConfigDI = FirebaseAppDI->config;
}

void FirebaseManager::ApplyLogLevels() {
  const bool verbose = OnlineManagerSettings::Instance().EnableFirebaseManagerDebugLogging;
  DebugLogger.LoggingLevel = OnlineManagerSettings::LevelFor(verbose);
  FirebaseAppDI->SetVerbose(verbose);
}

void FirebaseManager::StartCrashReports() {
  CrashReports::SetCollectionEnabled(true);
  CrashReports::SetUserId(StoredSettings::GetString("Last-UID", "not-registered"));
}

void FirebaseManager::ReleaseServices() {
  // Null if the app quits before `TakeServices` has run. The other four pointers were taken from
  // this object, so none of them is kept after `Dispose`.
  if (FirebaseAppDI) FirebaseAppDI->Dispose();
  FirebaseAppDI = nullptr;
  FirebaseStorageDI = nullptr;
  FirebaseAuthDI = nullptr;
  FirebaseDatabaseDI = nullptr;
  FirebaseConfigDI = nullptr;
}

FirebaseAuthClient* FirebaseManager::AuthClient() { return FirebaseAuthClient::Instance(); }

FirebaseDatabaseClient* FirebaseManager::DatabaseClient() {
  return FirebaseDatabaseClient::Instance();
}

std::shared_ptr<const BackendUser> FirebaseManager::CurrentUser() {
  return AuthClient()->CurrentUser;
}

bool FirebaseManager::IsAuthenticated() { return AuthClient()->IsAuthenticated(); }

void FirebaseManager::CrashlyticsSetUserId(const QString& userId) {
  CrashReports::SetUserId(userId);
}

void FirebaseManager::CrashlyticsLog(const QString& message) { CrashReports::Log(message); }

void FirebaseManager::CrashlyticsLogException(const std::exception& exception) {
  CrashReports::RecordException(exception.what());
}

void FirebaseManager::CrashlyticsSetCustomKey(const QString& key, const QString& value) {
  CrashReports::SetCustomKey(key, value);
}
