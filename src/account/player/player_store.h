#pragma once

#include "account/player/pelmora_player.h"
#include "app/profile/local_player.h"

// What `PelmoraPlayer` holds, shared by the files that make it up. It is also the records' way to
// the player.
class PlayerStore : public LocalPlayer::Source {
 public:
  static PlayerStore& Get();

  void HoldProfile(CollectiveProfile loaded);
  void HoldInventory(PlayerInventory fetched);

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
