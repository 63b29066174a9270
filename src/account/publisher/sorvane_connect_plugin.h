#pragma once

#include <QUrl>
#include <optional>

#include "engine/http.h"
#include "engine/instance.h"
#include "engine/record.h"

namespace SorvaneConnect {
struct InventoryDTO;
struct UserDTO;
}  // namespace SorvaneConnect

// content/data/sorvane-connect-settings.json.
struct SorvaneConnectSettings {
  QString clientId;
  QString redirectUri;
  // Ends in "/". One without a scheme lies under the game's server.
  QString baseURL;

  // Null, with an error logged, when the file is missing.
  static const SorvaneConnectSettings* Instance();

  RECORD(SorvaneConnectSettings, clientId, redirectUri, baseURL)
};

// Connects the player's account at the publisher: an authorisation code from the browser, proved
// with PKCE, is exchanged for a token. That token, kept in protected storage, is the connection.
class SorvaneConnectPlugin : public Component, public InstancerPersistant<SorvaneConnectPlugin> {
  Q_OBJECT

 public:
  void Connect();
  void GetConnectionStatus();
  void GetUserInfo();
  // The perks not redeemed yet; a failed request answers an empty inventory and false.
  void GetInventory();
  // Marks all of the user's perks redeemed at the publisher.
  void RedeemAllItems();
  // Forgets the token whatever the service answers.
  void Logout();

  // Empty when there is none. Never log it.
  static QString AccessToken();
  static int PlayerId();
  static void ForgetAccount();

  // The browser has sent the player back with a code.
  Event<> OnRedirectedToApp;
  // Not raised when the code cannot be exchanged.
  Event<bool> OnUserConnected;
  Event<bool> OnGetConnectionStatus;
  // The user is null unless the service gave one.
  Event<bool, const SorvaneConnect::UserDTO*> OnGetUserInfo;
  Event<bool> OnLogout;
  Event<bool, const SorvaneConnect::InventoryDTO&> OnGetInventory;
  Event<bool> OnRedeemAllItems;

 private:
  // Absent after a failed request.
  using Reply = std::optional<QByteArray>;

  void OnCreate() override;
  void OnDeepLinkActivated(const QUrl& link);
  void OnTokenReply(const Reply& reply);
  void ConnectPlayer();
  void Send(const char* method, const char* endpoint, const HttpHeaders& headers,
            const QString& body, std::function<void(const Reply&)> done);
  // 0 waits for ever.
  void Send(const char* method, const char* endpoint, const HttpHeaders& headers,
            const QString& body, double timeout_seconds, std::function<void(const Reply&)> done);

  // Of the authorisation that is under way; empty otherwise.
  QString verifier_;
};
