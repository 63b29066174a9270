/*
 * Draws a guild's emblem, frame and badge, and opens its mini profile on a tap. Values arrive
 * either as view inputs, whose change signals lead to Redraw and SetBorder, or as a whole record
 * through Init, which also keeps that record. The tap works from the kept record, so an emblem fed
 * by the inputs alone opens nothing.
 */
#include "social/guilds/guild_profile_picture_manager.h"

#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "base/social/avatar_string.h"
#include "cloud/pelmora_cloud_methods.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/guild_mini_profile.h"

using Self = GuildProfilePictureManager;

// QML has set the initial inputs by now and the signals are connected only here, so the first
// drawing is made by hand.
void GuildProfilePictureManager::componentComplete() {
  for (const auto changed : {&Self::avatarUrlChanged, &Self::guildIdChanged}) {
    connect(this, changed, this, &Self::Redraw);
  }
  connect(this, &Self::levelChanged, this, [this] { SetBorder(level()); });
  Redraw();
  SetBorder(level());
}

void GuildProfilePictureManager::Init(const GuildProfileData& data) {
  Keep(data);
  set_guildId(data.Id);
  set_avatarUrl(data.AvatarUrl);
  set_level(data.Level());
  SetPicture(data.AvatarUrl, data.Id);
  SetBorder(data.Level());
}

void GuildProfilePictureManager::Redraw() { SetPicture(avatarUrl(), guildId()); }

void GuildProfilePictureManager::SetPicture(const QString& avatarUrl, const QString& guildId) {
  const AvatarString avatar(avatarUrl);
  // A new number outdates replies still on their way, even where this call returns early without
  // asking for a photo.
  const int request = ++request_;
  set_profilePicture({});
  set_hasPhoto(false);
  if (!avatar.HasPicture()) return set_builtInPicture(kDefaultEmblem);
  // A picture number that is no number names nothing: what was shown stays.
  if (!avatar.Index()) return;
  set_builtInPicture(avatar.BuiltInEmblem());
  if (!avatar.IsUploaded() || guildId.isEmpty()) return;
  PelmoraCloudMethods::GetGuildAvatar(avatarUrl, guildId,
                                      {this, [this, request](const QImage& photo, const QColor&) {
                                         if (request != request_) return;
                                         set_profilePicture(photo);
                                         set_hasPhoto(!photo.isNull());
                                       }});
}

void GuildProfilePictureManager::SetBorder(int level) {
  const auto& bands = GuildManager::GuildAllData();
  // With a second band that starts at level 5, level 4 takes the first band's frame and level 5
  // its own band's.
  set_levelOne(bands.LevelsData.size() < 2 || level < bands.LevelsData[1].startLevel);
  const GuildLevelData& band = bands.GetLevelDataByLevel(level);
  set_border(levelOne() ? bands.LevelsData.front().Frame : band.Frame);
  set_badge(band.Badge);
}

void GuildProfilePictureManager::Keep(const GuildProfileData& data) {
  record_ = data;
  const CollectiveProfile* profile = LocalPlayer::Profile();
  // Without a loaded profile this is empty, so a record with an id can be opened.
  const QString own = profile ? profile->ProfileStats.GuildId : QString();
  set_opensProfile(!data.Id.isEmpty() && data.Id != own);
}

void GuildProfilePictureManager::Open() {
  if (opensProfile() && record_) GuildMiniProfile::Open(*record_);
}
