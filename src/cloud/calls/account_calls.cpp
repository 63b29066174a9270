/*
 * Sends the account's cloud calls: inventory, voice token, name change, profile upgrades, deletion
 * and guest linking. Each method chains its settings on a `CloudCall`, with handlers by reply
 * status and a way to report failure, and ends with `Send`. Two helpers hold what is common:
 * `InventoryCall` leaves the sending to its caller, while `Upgrade` sends by itself.
 */
#include "base/profile/player_inventory.h"
#include "cloud/calls/cloud_call.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"

namespace {

constexpr auto kNamePrefix = "[PelmoraCloudMethods]::[ChangePlayerName]: ";

// Returns the call unsent, so that each caller can still add its own path, token choice and
// failure handlers before `Send`.
CloudCall InventoryCall(const QString& name,
                        PelmoraCloudMethods::GetPlayerInventoryResult onComplete) {
  return CloudCall(name)
      .Worded(CloudCall::kColonWording)
      .OnRecord<PlayerInventory>(200, "Request completed successfully.", onComplete);
}

void Upgrade(const QString& name, IntegerCallback onComplete, StringCallback onFailed) {
  // When nobody is signed in, neither callback runs, so a caller must not wait for one.
  if (!CloudCall::IsSignedIn()) return;
  const auto onReply = [=](const CloudCall::Reply& reply) {
    // The name fills both `{0}` places: a status of 200 for "UpdateProfile" logs "[UpdateProfile]:
    // UpdateProfile completed successfully, result=: 200".
    CloudCall::DebugLogger().Log(
        Format("[{0}]: {0} completed successfully, result=: {1}", name, reply.status));
    onComplete(reply.status);
  };
  CloudCall(name)
      .CachedToken()
      .Worded({.prefix = "[{0}]: ", .error = "Error: {0}."})
      .OnReply(CloudCall::kAnyStatus, {}, onReply)
      .FailWithText(onFailed)
      .Send();
}

}  // namespace

void PelmoraCloudMethods::GetPlayerInventory(GetPlayerInventoryResult onComplete,
                                             IntegerCallback onFailed, VoidCallback onDropped) {
  InventoryCall("GetPlayerInventory", onComplete)
      .Path("/GetUserInventory/")
      .FailWithMinusOne(onFailed)
      .OnDropped(onDropped)
      .Send();
}

void PelmoraCloudMethods::UpdateDefaultItems(GetPlayerInventoryResult onComplete) {
  // No failure handler is set here, so the caller is given a way to hear of success only.
  InventoryCall("UpdateDefaultItems", onComplete).CachedToken().Send();
}

void PelmoraCloudMethods::GetVivoxToken(StringCallback onComplete, StringCallback onFailed) {
  // The handler takes any status and passes the reply's body on as plain text, without parsing it.
  CloudCall::FunctionCallSetup("GetVivoxToken")
      .OnReply(CloudCall::kAnyStatus, {}, [=](const auto& reply) { onComplete(reply.body); })
      .FailWithText(onFailed)
      .Send();
}

void PelmoraCloudMethods::ChangePlayerName(const QString& newName,
                                           ChangeDisplayNameResult onComplete) {
  const VlDebugLogger& logger = CloudCall::DebugLogger();
  // An empty name is logged and goes no further: `onComplete` does not run. The `QString` is
  // needed because the prefix is a plain character pointer, and two of those cannot be added.
  if (newName.isEmpty()) return logger.LogError(kNamePrefix + QString("Invalid name."));
  logger.Log(kNamePrefix + Format("Sending change name request, newName= {0}.", newName));
  if (!CloudCall::IsSignedIn()) return;

  const auto onReply = [=](const CloudCall::Reply& reply) {
    CloudCall::DebugLogger().Log(kNamePrefix + reply.body);
    onComplete(reply.status);
  };
  // One callback serves both outcomes: it gets the reply's status, or a status made from the
  // failure, so the caller has to tell them apart by the number.
  CloudCall("ChangePlayerName")
      .Worded({.prefix = kNamePrefix, .error = "Error: {0}."})
      .Field("newName", newName)
      .OnReply(CloudCall::kAnyStatus, {}, onReply)
      .FailWithStatus(onComplete, Faulted)
      .Send();
}

void PelmoraCloudMethods::UpdateProfileV2(IntegerCallback onComplete, StringCallback onFailed) {
  Upgrade("UpdateProfile", onComplete, onFailed);
}

// Both callbacks are empty, so the outcome shows in the log alone.
void PelmoraCloudMethods::UpdateMissionStats() { Upgrade("UpdateMissionStats", {}, {}); }

void PelmoraCloudMethods::DeleteProfile(VoidCallback onComplete, VoidCallback onFailed) {
  CloudCall("DeleteProfile")
      .WithoutFinalSlash()
      .On(200, "successfully deleted profile", onComplete)
      .Fail(onFailed)
      .Send();
}

// Status 215 has an entry of its own for the sake of its text; it ends in the same `onFailed` as
// other failures.
void PelmoraCloudMethods::GuestLinkAccountComplete(VoidCallback onComplete, VoidCallback onFailed) {
  CloudCall("GuestLinkAccountComplete")
      .GameVersion()
      .On(200, "successfully linked account", onComplete)
      .On(215, "Failed (215).", onFailed)
      .Fail(onFailed)
      .Send();
}
