#pragma once

#include <memory>

#include "engine/instance.h"

namespace SorvaneConnect {
struct UserDTO;
}

// Knows whether the player's publisher account is connected, and asks again at every start and
// every return to the foreground.
class SorvanePlusWrapper : public Component, public InstancerPersistant<SorvanePlusWrapper> {
  Q_OBJECT

 public:
  void Connect();
  void Logout();

  bool IsConnected = false;
  std::shared_ptr<const SorvaneConnect::UserDTO> UserInfo;

  // After the player's own connect and logout.
  Event<> OnConnectedCallback;
  Event<> OnLogoutCallback;
  // The service has said whether the kept token is still good. The side menu follows all three.
  Event<bool> StatusRefreshed;

 private:
  void OnStart() override;
  void OnApplicationPause(bool paused);
  void OnGetConnectionStatus(bool state);
  void OnUserConnected(bool state);
  void OnGetUserInfo(bool state, const SorvaneConnect::UserDTO* user);
  void OnLogout(bool state);

  bool isPaused = false;
  // Coming back from the browser also asks for the status, with the old token. That answer must
  // not undo the connect.
  bool didConnectAfterPause = false;
};
