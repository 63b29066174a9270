/*
 * Leaves the unlock rule to LocalPlayer and negates its answer.
 */
#include "base/catalogue/tier.h"

#include "base/profile/local_player.h"

bool Tier::IsUnlocked() const { return !LocalPlayer::IsLockedBelow(UnlockLevel); }
