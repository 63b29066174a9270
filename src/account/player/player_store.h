#pragma once

#include "account/player/pelmora_player.h"
#include "base/profile/local_player.h"
#include "framework/library/vl_debug_logger.h"

// What `PelmoraPlayer` holds, shared by the files that make it up. It is also the records' way to
// the player.
class PlayerStore : public LocalPlayer::Source {
 public:
  static PlayerStore& Get();

  static constexpr auto kSegmentKey = "Player-Segment";
  static const VlDebugLogger DebugLogger;

  void HoldProfile(CollectiveProfile loaded);
  void HoldInventory(PlayerInventory fetched);
  void HoldSegment(const PelmoraPlayer::PlayerSegment& looks);
  // Takes a loaded or a new profile into use, and tells the listeners.
  void SetLocalPlayer(CollectiveProfile loaded);
  void GetLocalPlayerAvatar();
  // Leaves empty records behind.
  void Forget();

  CollectiveProfile* Profile() override { return has_profile_ ? &profile : nullptr; }
  PlayerInventory* Inventory() override { return has_inventory_ ? &inventory : nullptr; }
  JDateTime AccountCreated() override;
  void Write(const QString& path, const QString& text) override;
  void UpdatePlayerAvatarFrame(const QString& frameId, int level) override;
  void UpdateDefaultItems(std::function<void(PlayerInventory)> onComplete) override;

  CollectiveProfile profile;
  PlayerInventory inventory;
  QImage avatar;
  std::optional<PelmoraPlayer::PlayerSegment> segment;
  // Of a player who was stood in without a backend.
  QString stand_in_id;

 private:
  bool has_profile_ = false;
  bool has_inventory_ = false;
};
