#include "base/profile/local_player.h"

#include "app/item_selection.h"
#include "backend/firebase_remote_config_client.h"
#include "base/profile/collective_profile.h"
#include "cloud/player_inventory.h"

int LocalPlayer::Level() {
  const CollectiveProfile* profile = Profile();
  return profile ? profile->ProfileStats.Level() : 1;
}

bool LocalPlayer::IsLockedBelow(int unlockLevel) {
  return RemoteValues::EnableOnboarding && Level() < unlockLevel;
}

void LocalPlayer::Write(const QString& path, const QString& text) {
  if (source_) source_->Write(path, text);
}

void LocalPlayer::WearFrame(const QString& frameId) {
  if (!source_) return;
  const InventoryItem* held = Inventory() ? Inventory()->GetItem(frameId) : nullptr;
  source_->UpdatePlayerAvatarFrame(frameId, held ? held->ItemLevel : 0);
}

void LocalPlayer::RestoreDefaultItems() {
  if (!source_) return;
  source_->UpdateDefaultItems([](PlayerInventory granted) {
    PlayerInventory* inventory = Inventory();
    if (!inventory) return;  // Signed out meanwhile.
    *inventory = std::move(granted);
    inventory->CleanDuplicates();
    ItemSelection::Current().CleanSelection();
  });
}
