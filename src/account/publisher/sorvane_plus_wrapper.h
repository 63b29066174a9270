#pragma once

#include <memory>

#include "engine/instance.h"

namespace SorvaneConnect {
struct InventoryDTO;
struct UserDTO;
}  // namespace SorvaneConnect

// Knows whether the player's publisher account is connected, and asks again at every start and
// every return to the foreground.
class SorvanePlusWrapper : public Component, public InstancerPersistant<SorvanePlusWrapper> {
  Q_OBJECT

 public:
  void Connect();
  void Logout();
  // Asks for the perks not redeemed yet; the answer comes through `OnGetInventoryCallback`.
  void GetInventory();
  // Marks every perk redeemed at the publisher; the answer comes through
  // `OnRedeemedItemsCallback`.
  void RedeemAllItems();

  bool IsConnected = false;
  std::shared_ptr<const SorvaneConnect::UserDTO> UserInfo;

  // After the player's own connect and logout.
  Event<> OnConnectedCallback;
  Event<> OnLogoutCallback;
  // The service has said whether the kept token is still good. The side menu follows all three.
  Event<bool> StatusRefreshed;
  // Only a good answer is passed on.
  Event<const SorvaneConnect::InventoryDTO&> OnGetInventoryCallback;
  Event<bool> OnRedeemedItemsCallback;

 private:
  void OnStart() override;
  void OnApplicationPause(bool paused);
  void OnGetConnectionStatus(bool state);
  void OnUserConnected(bool state);
  void OnGetUserInfo(bool state, const SorvaneConnect::UserDTO* user);
  void OnLogout(bool state);
  void OnGetInventory(bool state, const SorvaneConnect::InventoryDTO& inventory);
  void OnRedeemAllItems(bool state);

  bool isPaused = false;
  // Coming back from the browser also asks for the status, with the old token. That answer must
  // not undo the connect.
  bool didConnectAfterPause = false;
};
