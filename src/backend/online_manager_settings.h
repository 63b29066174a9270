#pragma once

#include <QString>

#include "engine/record.h"
#include "framework/library/vl_debug_logger.h"

struct OnlineManagerConstants {
  static constexpr auto PluginVerison = "1.0.0";
};

// The deployment's addresses and debug switches, from content/data/VL_OnlineMan-Settings.json. An
// address that is left empty is the one of the server that the game was started with.
struct OnlineManagerSettings {
  static const OnlineManagerSettings& Instance();
  static OnlineManagerSettings Load(const QString& path);

  // Ends in "/".
  static QString EditorDatabaseUrl();
  // Does not end in "/".
  static QString GetFunctionsURL() { return Instance().FunctionsURL(); }
  static QString GetConnectivityURL();

  static DebugLoggingLevel LevelFor(bool debugLogging) {
    return debugLogging ? DebugLoggingLevel::Informational : DebugLoggingLevel::ErrorsOnly;
  }

  QString FunctionsURL() const;

  bool EnableFirebaseManagerDebugLogging = false;
  bool EnableAuthDebugLogging = false;
  bool EnableDatabaseDebugLogging = false;
  bool EnableStorageDebugLogging = false;
  bool EnableStorageCacheDebugLogging = false;
  bool EnableCloudMessagingDebugLogging = false;
  bool ForceVivoxDebugLogging = false;
  QString FunctionsBaseURL;
  QString FunctionsOverrideURL;
  QString ConnectivityURL;

  RECORD(OnlineManagerSettings, EnableFirebaseManagerDebugLogging, EnableAuthDebugLogging,
         EnableDatabaseDebugLogging, EnableStorageDebugLogging, EnableStorageCacheDebugLogging,
         EnableCloudMessagingDebugLogging, ForceVivoxDebugLogging, FunctionsBaseURL,
         FunctionsOverrideURL, ConnectivityURL)
};
