/*
 * Refreshes each entry's level, texts and lock when the manager is enabled, so a changed catalogue
 * or player level shows at the next enabling.
 */
#include "menu/locks/unlock_manager.h"

#include "base/catalogue/game_data.h"
#include "engine/text.h"
#include "menu/locks/features.h"

int UnlockData::UnlockValue() {
  const FeatureUnlockLevels levels = MenuCatalogue()->UnlockLevels;
  // A kind that matches none of these keeps the level given at construction.
  if (UnlockTypeIndex == Store) unlockValue_ = levels.Store;
  if (UnlockTypeIndex == Leaderboard) unlockValue_ = levels.Leaderboard;
  if (UnlockTypeIndex == Exchange) unlockValue_ = levels.Exchange;
  return unlockValue_;
}

void UnlockManager::OnEnable() {
  for (UnlockData* entry : Data) {
    const int level = entry->UnlockValue();
    entry->set_texts({Format("{0} {1}", entry->EnglishText, level),
                      Format("{0} {1}", entry->ArabicText, level)});
    entry->set_locked(IsLockedUntil(level));
  }
}
