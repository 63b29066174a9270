/*
 * Fills in a player's id, name and picture, and takes the season pass from the current match's
 * mini profiles.
 */
#include "game/seats/player_basic_info.h"

#include "base/social/player_mini_profile.h"

PlayerBasicInfo::PlayerBasicInfo(QString userId, QString displayName, QString avatarUrl)
    : UserId(std::move(userId)),
      DisplayName(std::move(displayName)),
      AvatarUrl(std::move(avatarUrl)) {
  // Uses the member, as the parameter `userId` has been moved from. A player without a profile
  // counts as having no pass.
  const auto known = MatchMiniProfiles.find(UserId);
  HasSeasonPass = known != MatchMiniProfiles.end() && known->second->HasSeasonPass();
}
