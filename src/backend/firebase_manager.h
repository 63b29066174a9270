#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/instance.h"

class AuthKit;
class CloudApp;
class ConfigKit;
class DatabaseKit;
class FirebaseAuthClient;
class FirebaseDatabaseClient;
class StorageKit;
struct BackendUser;

// Starts the cloud kit and the online modules in their order, and holds the kit's services.
class FirebaseManager : public Component, public SingletonPersistant<FirebaseManager> {
  Q_OBJECT

 public:
  // Calls exactly one of the two, once `Init` has run or failed.
  void CheckDependencies(VoidCallback onComplete, VoidCallback onFailed);
  // After a failure, the next call goes on from the step that failed.
  void Init(VoidCallback onComplete, VoidCallback onFailed);
  bool IsInitialized() const { return isInitialized_; }

  static FirebaseAuthClient* AuthClient();
  static FirebaseDatabaseClient* DatabaseClient();
  static std::shared_ptr<const BackendUser> CurrentUser();
  static bool IsAuthenticated();

  // These do nothing, and keep nothing, before `Init`.
  static void CrashlyticsSetUserId(const QString& userId);
  static void CrashlyticsLog(const QString& message);
  static void CrashlyticsLogException(const std::exception& exception);
  static void CrashlyticsSetCustomKey(const QString& key, const QString& value);

  // Null before `Init`, and once the app quits.
  CloudApp* FirebaseAppDI = nullptr;

  // Subscribes the voice chat to the player's voice token and to signing out, in its turn of the
  // start; installed by whoever builds the app.
  static inline std::function<void()> SetUpVoice;
  StorageKit* FirebaseStorageDI = nullptr;
  AuthKit* FirebaseAuthDI = nullptr;
  DatabaseKit* FirebaseDatabaseDI = nullptr;
  ConfigKit* FirebaseConfigDI = nullptr;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void RunMissingSteps();
  void TakeServices();
  void ApplyLogLevels();
  void StartCrashReports();
  void ReleaseServices();

  bool isInitialized_ = false;
  bool isDependenciesReady_ = false;
  size_t stepsDone_ = 0;
};
