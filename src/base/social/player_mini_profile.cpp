/*
 * Derives short and computed views of a player's profile. The level, its progress and the season
 * pass are worked out anew at each call from the stored experience and purchases, so they need no
 * updating.
 */
#include "base/social/player_mini_profile.h"

#include "base/catalogue/standing.h"

UserInfo UserInfo::Of(const PlayerMiniProfile& profile) {
  return {profile.UserId, profile.AvatarUrl, profile.DisplayName, profile.Caption, profile.Blocked};
}

bool PlayerMiniProfile::HasSeasonPass() const {
  return HoldsActiveSeasonPass(PurchasedSeasonPasses);
}

int PlayerMiniProfile::Level() const { return LevelStanding::Of(Experience).level; }

float PlayerMiniProfile::LevelProgress() const { return LevelStanding::Of(Experience).Progress(); }
