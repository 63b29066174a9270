/*
 * Fills one pooled row with a blocked player and passes its button presses on. The picture comes
 * from the profiles already loaded or, failing that, from a cloud request whose answer is used
 * only if the row still shows the same player.
 */
#include "social/blocks/blocked_player_entry.h"

#include "app/game_statics.h"
#include "base/social/player_mini_profile.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/text/string_extension.h"
#include "social/social_links.h"

void BlockedPlayerEntry::Set(const QString& userId, const QString& displayName,
                             OnUnblock onUnblock) {
  set_UserId(userId);
  set_DisplayName(FixRtlLetters(displayName));
  setObjectName("Blocked_" + userId);
  onUnblock_ = std::move(onUnblock);
  const auto known = GameStatics::PlayerMiniProfiles.find(userId);
  if (known != GameStatics::PlayerMiniProfiles.end() && known->second) {
    set_AvatarUrl(known->second->AvatarUrl);
    return;
  }
  // A reused row would otherwise show its former player's picture until the answer arrives.
  set_AvatarUrl({});
  // The row may be handed to another player before the answer comes.
  PelmoraCloudMethods::GetPlayerMiniProfile(
      userId, {this, [this, userId](const PlayerMiniProfile& profile) {
                 if (UserId() == userId) set_AvatarUrl(profile.AvatarUrl);
               }});
}

void BlockedPlayerEntry::UnblockButton() {
  if (onUnblock_) onUnblock_(UserId());
}

void BlockedPlayerEntry::ProfileButton() { SocialLinks::ShowCard(UserId()); }
