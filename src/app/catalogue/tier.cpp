/*
 * A tier counts as unlocked unless LocalPlayer reports a lock below its UnlockLevel.
 */
#include "app/catalogue/tier.h"

#include "app/profile/local_player.h"

bool Tier::IsUnlocked() const { return !LocalPlayer::IsLockedBelow(UnlockLevel); }
