/*
 * Answers questions about the signed-in player through the installed source, and does nothing or
 * returns level 1 while there is no source or profile.
 */
#include "base/profile/local_player.h"

#include "base/profile/collective_profile.h"
#include "base/profile/player_inventory.h"

int LocalPlayer::Level() {
  const CollectiveProfile* profile = Profile();
  return profile ? profile->ProfileStats.Level() : 1;
}

bool LocalPlayer::IsLockedBelow(int unlockLevel) {
  return OnboardingEnabled && Level() < unlockLevel;
}

void LocalPlayer::Write(const QString& path, const QString& text) {
  if (source_) source_->Write(path, text);
}

void LocalPlayer::WearFrame(const QString& frameId) {
  if (!source_) return;
  const InventoryItem* held = Inventory() ? Inventory()->GetItem(frameId) : nullptr;
  source_->UpdatePlayerAvatarFrame(frameId, held ? held->ItemLevel : 0);
}

void LocalPlayer::RestoreDefaultItems(std::function<void()> restored) {
  if (!source_) return;
  source_->UpdateDefaultItems([restored](PlayerInventory granted) {
    // Looked up again when the answer arrives, since the inventory may have gone meanwhile.
    // Duplicates go before `restored` runs, so the caller sees a cleaned list.
    PlayerInventory* inventory = Inventory();
    if (!inventory) return;  // Signed out meanwhile.
    *inventory = std::move(granted);
    inventory->CleanDuplicates();
    if (restored) restored();
  });
}
