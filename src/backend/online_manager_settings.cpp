/*
 * Reads the settings record from the game's content and works out the service addresses, with
 * `CloudApp` endpoints standing in for empty ones.
 */
#include "backend/online_manager_settings.h"

#include "engine/files.h"
#include "engine/json.h"
#include "kits/cloud/cloud_app.h"

const OnlineManagerSettings& OnlineManagerSettings::Instance() {
  // Read at the first call and kept until the process ends.
  static const OnlineManagerSettings shipped =
      Load(Content::Path("data/VL_OnlineMan-Settings.json"));
  return shipped;
}

OnlineManagerSettings OnlineManagerSettings::Load(const QString& path) {
  // A missing file is parsed as empty text and needs no branch of its own. If parsing gives
  // nothing, the caller gets a record with all switches off and all addresses empty.
  const auto settings = FromJsonText<OnlineManagerSettings>(ReadFile(path).value_or(QByteArray()));
  if (settings) return *settings;
  VlDebugLogger().LogError(
      "VL Online Manager settings not found! Please go to menu Vostrelund > OnlineManager > "
      "Settings to setup the plugin.");
  return {};
}

QString OnlineManagerSettings::EditorDatabaseUrl() { return CloudApp::Endpoint("db/"); }

QString OnlineManagerSettings::GetConnectivityURL() {
  const QString& configured = Instance().ConnectivityURL;
  return configured.isEmpty() ? CloudApp::Endpoint("connectivity") : configured;
}

QString OnlineManagerSettings::FunctionsURL() const {
  // The override wins over the base address, which wins over the endpoint.
  if (!FunctionsOverrideURL.isEmpty()) return FunctionsOverrideURL;
  return FunctionsBaseURL.isEmpty() ? CloudApp::Endpoint("functions") : FunctionsBaseURL;
}
