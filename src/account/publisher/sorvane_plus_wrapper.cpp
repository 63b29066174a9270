/*
 * Keeps the game's view of the publisher connection, IsConnected and UserInfo, up to date from the
 * plugin's events, and passes results on through events of its own. OnStart subscribes and asks
 * for the status, and each return from a pause asks again. The public requests only log and
 * forward to the plugin; their answers come back through the handlers.
 */
#include "account/publisher/sorvane_plus_wrapper.h"

#include "account/publisher/sorvane_connect_plugin.h"
#include "account/publisher/sorvane_records.h"
#include "engine/device.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"

using SorvaneConnect::InventoryDTO;
using SorvaneConnect::UserDTO;

namespace {

const VlDebugLogger DebugLogger("[SorvanePlusWrapper]:");

SorvaneConnectPlugin& Plugin() { return *SorvaneConnectPlugin::Instance(); }

QString Word(bool state) { return state ? "True" : "False"; }

}  // namespace

void SorvanePlusWrapper::OnStart() {
  DebugLogger.Log("Initializing SorvanePlus");
  Plugin().OnGetConnectionStatus.Subscribe(this, [this](bool ok) { OnGetConnectionStatus(ok); });
  Plugin().OnUserConnected.Subscribe(this, [this](bool ok) { OnUserConnected(ok); });
  Plugin().OnGetUserInfo.Subscribe(
      this, [this](bool ok, const UserDTO* user) { OnGetUserInfo(ok, user); });
  Plugin().OnLogout.Subscribe(this, [this](bool ok) { OnLogout(ok); });
  Plugin().OnGetInventory.Subscribe(
      this, [this](bool ok, const InventoryDTO& inventory) { OnGetInventory(ok, inventory); });
  Plugin().OnRedeemAllItems.Subscribe(this, [this](bool ok) { OnRedeemAllItems(ok); });
  Device::Paused.Subscribe(this, [this](bool paused) { OnApplicationPause(paused); });
  // Sent after the subscriptions, so that the answer finds its handler.
  Plugin().GetConnectionStatus();
}

void SorvanePlusWrapper::Connect() {
  DebugLogger.Log("Connect called");
  Plugin().Connect();
}

void SorvanePlusWrapper::Logout() {
  DebugLogger.Log("Logout called");
  Plugin().Logout();
}

void SorvanePlusWrapper::GetInventory() {
  DebugLogger.Log("GetInventory called");
  Plugin().GetInventory();
}

void SorvanePlusWrapper::RedeemAllItems() {
  DebugLogger.Log("RedeemAllItems called");
  Plugin().RedeemAllItems();
}

void SorvanePlusWrapper::OnGetInventory(bool state, const InventoryDTO& inventory) {
  DebugLogger.Log(Format("OnGetInventory: state={0}, items={1}", Word(state),
                         QString::number(inventory.items.size())));
  // A failed request is only logged here, whereas OnRedeemAllItems passes its failure on.
  if (state) OnGetInventoryCallback.Raise(inventory);
}

void SorvanePlusWrapper::OnRedeemAllItems(bool state) {
  DebugLogger.Log(Format("OnRedeemAllItems: state={0}", Word(state)));
  OnRedeemedItemsCallback.Raise(state);
}

void SorvanePlusWrapper::OnApplicationPause(bool paused) {
  DebugLogger.Log("OnApplicationPause: " + Word(paused));
  // A repeated report is dropped; only a real change resets the flag or asks for the status.
  if (std::exchange(isPaused, paused) == paused) return;
  if (paused) {
    didConnectAfterPause = false;
  } else {
    Plugin().GetConnectionStatus();
  }
}

void SorvanePlusWrapper::OnGetConnectionStatus(bool state) {
  DebugLogger.Log(Format("OnGetConnectionStatus: state={0}", Word(state)));
  // Returning from the browser sends a status request, perhaps before the token is stored, while
  // the deep link completes the sign-in. If OnUserConnected(true) comes first, a late false would
  // undo it, so status answers are ignored from then until the next pause.
  if (didConnectAfterPause) return;
  IsConnected = state;
  if (state) Plugin().GetUserInfo();
  StatusRefreshed.Raise(state);
}

void SorvanePlusWrapper::OnUserConnected(bool state) {
  DebugLogger.Log(Format("OnUserConnected: state={0}", Word(state)));
  didConnectAfterPause = true;
  IsConnected = state;
  if (!state) return;
  Plugin().GetUserInfo();
  OnConnectedCallback.Raise();
}

void SorvanePlusWrapper::OnGetUserInfo(bool state, const UserDTO* user) {
  // A default UserDTO stands in for null, so that the log line can read its fields.
  const UserDTO told = user ? *user : UserDTO();
  DebugLogger.Log(Format("OnGetUserInfo: state={0}, userDTO[ {1}, {2}, {3}, {4}, {5}, {6}, {7} ]",
                         Word(state), told.country, told.first_name, told.game_player_id,
                         told.gender, told.last_name, told.serial_number, told.sign_up_through));
  // A true state without a user clears UserInfo, while a failed request leaves the former one in
  // place. The user is copied because the plugin's pointer lasts only as long as the event.
  if (state) UserInfo = user ? std::make_shared<UserDTO>(told) : nullptr;
}

void SorvanePlusWrapper::OnLogout(bool state) {
  DebugLogger.Log(Format("OnLogout: state={0}", Word(state)));
  if (!state) return;
  IsConnected = false;
  OnLogoutCallback.Raise();
}
