#include "game/seats/player_basic_info.h"

#include "app/game_statics.h"
#include "base/social/player_mini_profile.h"

PlayerBasicInfo::PlayerBasicInfo(QString userId, QString displayName, QString avatarUrl)
    : UserId(std::move(userId)),
      DisplayName(std::move(displayName)),
      AvatarUrl(std::move(avatarUrl)) {
  const auto known = GameStatics::PlayerMiniProfiles.find(UserId);
  HasSeasonPass = known != GameStatics::PlayerMiniProfiles.end() && known->second->HasSeasonPass();
}
