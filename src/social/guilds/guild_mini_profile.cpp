/*
 * Shows one guild's card from a copy in `data_` and offers the action that `JoinStateOf` gives.
 * Both `Show` forms lead to `Init`, the one place that fills the view. It runs again when the
 * notifications change or a join is answered, so the action follows the player's requests. The
 * picture comes in two steps, an emblem first and an uploaded photo later.
 */
#include "social/guilds/guild_mini_profile.h"

#include "app/online_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/social/avatar_string.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/guild_profile_picture_manager.h"

GuildMiniProfile::GuildMiniProfile() : picture_(Add<FullProfilePicture>()) {}

void GuildMiniProfile::OnCreate() {
  GuildManager::Instance()->NotificationsChanged.Subscribe(this, [this](const Notifications*) {
    // Null redraws the guild at hand, whose join state may now differ.
    if (IsShowing()) Init(nullptr);
  });
}

void GuildMiniProfile::Open(const GuildProfileData& data) {
  auto* popup = LevelThreeParent::Get<GuildMiniProfile>();
  if (!popup) return;
  popup->Show(data);
}

void GuildMiniProfile::Show(const GuildProfileData& data) {
  OnlineManager::LogEvent("Guild_Discovered", {{"GuildId", data.Id}});
  Init(&data);
  // A card already open is refilled in place and not opened a second time.
  if (!IsShowing()) LevelThreePanel::Open();
}

void GuildMiniProfile::Show(const QString& guildId) {
  GenericPopUp::ShowLoading(0.85);
  PelmoraCloudMethods::GetGuildProfileData(guildId,
                                           {AppOwner(),
                                            [this](const GuildProfileData& guild) {
                                              Show(guild);
                                              GenericPopUp::HideLoading();
                                            }},
                                           {AppOwner(), [] { GenericPopUp::HideLoading(); }});
}

void GuildMiniProfile::Init(const GuildProfileData* data) {
  // A join answered without a guild also passes null, which keeps the last record.
  if (data) data_ = *data;
  if (!data_) return;
  const GuildProfileData& guild = *data_;
  set_guildId(guild.Id);
  set_Id("ID : " + GuildProfileData::ShownId(guild.Id));
  set_avatarUrl(guild.AvatarUrl);
  set_level(guild.Level());
  set_nameText(FixRtlLetters(guild.Name));
  set_descriptionText(FixRtlLetters(guild.Description));
  const auto catalogue = Catalogue::Current;
  // Reads "12/30" for 12 members of at most 30; without a catalogue the limit shows as 0.
  set_playerCount(QString::number(guild.PlayerCount) + "/" +
                  QString::number(catalogue ? catalogue->GuildData.MaxPlayer : 0));
  set_privacyText(guild.GuildPrivacy);
  set_privacyKey("Guilds-Privacy-" + NameOf(guild.Privacy()));
  const auto notifications = GuildManager::Instance()->Notifications();
  set_action(static_cast<int>(
      JoinStateOf(guild, notifications ? &notifications->GuildRequests : nullptr)));
  // The full-size picture: the emblem at once, an upload once it has come.
  const AvatarString avatar(guild.AvatarUrl);
  // Cleared first, or the last guild's photo would stay while this one's loads.
  picture_->SetPicture({});
  picture_->SetBuiltInPicture(avatar.HasPicture() ? avatar.BuiltInEmblem()
                                                  : GuildProfilePictureManager::kDefaultEmblem);
  if (!avatar.IsUploaded()) return;
  const QString shown = guild.Id;
  PelmoraCloudMethods::GetGuildAvatar(guild.AvatarUrl, guild.Id,
                                      Bind([this, shown](const QImage& photo, const QColor&) {
                                        // Another guild may have been shown before the photo came,
                                        // and its card must not get this picture.
                                        if (guildId() == shown) picture_->SetPicture(photo);
                                      }));
}

void GuildMiniProfile::Act(bool request) {
  if (!data_) return;
  GuildJoin::Join(*data_, Bind([this](const GuildProfileData* returned, int) { Init(returned); }),
                  request);
}

void GuildMiniProfile::AcceptInvite() {
  if (!data_) return;
  // Only steps back: the new membership arrives with the player's statistics, which `GuildManager`
  // follows.
  GuildJoin::AcceptInvite(*data_, Bind([] { BackManager::Back(); }));
}

void GuildMiniProfile::ShowFullPicture() { picture_->Show(); }
