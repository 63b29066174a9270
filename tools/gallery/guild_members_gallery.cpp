#include "account/player/pelmora_player.h"
#include "base/social/friends.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/panels/level_parents.h"
#include "menu/side/guild_notices.h"
#include "menu/side/sidebar_menu.h"
#include "server/server.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/invites/guild_friends_invite_popup.h"
#include "social/guilds/members/guild_members_panel.h"
#include "social/guilds/notices/welcome_to_guild.h"
#include "social/guilds/settings/guild_settings.h"
#include "social/guilds/tab/guilds_manager.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"
#include "tools/pilot/signed_in.h"

namespace {

// Each sample player has a face of their own, as the server copies it from their profile.
AuditLogData Entry(const char* type, const QString& player, const QString& actor,
                   const QString& avatar) {
  AuditLogData entry;
  entry.AuditType = type;
  entry.GuildPlayerActionData_.UserId = player;
  entry.GuildPlayerActionData_.PlayerName = player;
  entry.GuildPlayerActionData_.PlayerAvatarUrl = avatar;
  entry.AuditerName = actor;
  entry.AuditTime = JDateTime::NowTimestamp();
  return entry;
}

GuildRequestData Request(bool request, const QString& name, const QString& avatar) {
  GuildRequestData data;
  data.IsRequest = request;
  data.GuildPlayerActionData_.UserId = name;
  data.GuildPlayerActionData_.PlayerName = name;
  data.GuildPlayerActionData_.PlayerAvatarUrl = avatar;
  return data;
}

GuildSettings* OpenSettings(Pilot& pilot) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  // The player leads the guild, as only a leader opens these settings.
  PelmoraPlayer::Stats().GuildId = "FALCONS1";
  GuildProfileData guild;
  guild.Id = "FALCONS1";
  guild.Name = "Falcons of the Gulf";
  GuildPlayers players;
  players.LeaderId = PelmoraPlayer::GetUserId();
  players.Players = {{players.LeaderId, true}};
  GuildManager::Instance()->Take(guild, players);
  auto* settings = LevelTwoParent::Get<GuildSettings>();
  settings->Show();
  pilot.Advance(1);
  return settings;
}

}  // namespace

// The leader's audit log, with a name of 60 letters and one that looks like markup.
GALLERY(GuildSettingsAudit) {
  GuildSettings* settings = OpenSettings(pilot);
  AuditLog page;
  page.Data = {Entry("Create", "Noor", "", "1#5#000"),
               Entry("Join", "<b>Salem</b>", "", "1#4#000"),
               Entry("Kick", "Omar Haddad", "Noor", "1#10#000"),
               Entry("Promote", "هدى", "Noor", "1#11#000"),
               Entry("Mute", QString(60, QChar(0x0645)), "Noor", "1#14#000"),
               Entry("Rename", "Ali", "", "1#6#000")};
  settings->AddAuditLog(&page);
  pilot.Advance(0.5);
}

GALLERY(GuildSettingsAuditFailed) {
  GuildSettings* settings = OpenSettings(pilot);
  settings->AddAuditLog(nullptr);
  pilot.Advance(0.5);
}

GALLERY(GuildSettingsRequests) {
  GuildSettings* settings = OpenSettings(pilot);
  GuildRequests requests{{Request(true, "Omar Haddad", "1#10#000"),
                          Request(true, QString(40, QChar(0x0645)), "1#2#000"),
                          Request(false, "هدى", "1#11#000")}};
  settings->FetchRequests(&requests);
  settings->PickTab(1);
  pilot.Advance(0.5);
}

GALLERY(GuildSettingsNoRequests) {
  GuildSettings* settings = OpenSettings(pilot);
  settings->FetchRequests(nullptr);
  settings->PickTab(1);
  pilot.Advance(0.5);
}

// The members as the leader sees them, as the server holds them: their own row first, a muted
// member, a name of 60 letters, and one whose profile is gone, shown as unknown and last.
GALLERY(GuildMembers) {
  server::Server& local = *pilot.app().local_server();
  local.Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  PassBySeasonPopups("season_1");
  SignInAsGuest(pilot, "Sami");
  const std::string uid = PelmoraPlayer::GetUserId().toStdString();
  const std::string guild = "GALLERY2";
  const Json members = {{"LeaderId", uid},
                        {"Players",
                         {{uid, true},
                          {"pelmora-seed-01", true},
                          {"pelmora-seed-02", true},
                          {"pelmora-seed-27", true},
                          {"pelmora-gone", true}}},
                        {"MutedPlayers", {{"pelmora-seed-02", true}}}};
  const Json profile = {{"Id", guild},
                        {"Name", "Falcons of the Gulf"},
                        {"PlayerCount", 5},
                        {"AvatarUrl", "1#3#000"},
                        {"GuildPrivacy", "Public"}};
  local.Admin({"set", "Guilds/GuildsProfiles/" + guild, profile.dump()});
  local.Admin({"set", "Guilds/GuildsPlayers/" + guild, members.dump()});
  StoredSettings::SetInt(GuildsManager::kShowWelcomeToGuild, 1);
  local.Admin({"set", "Users-V2/" + uid + "/ProfileStats/GuildId", Json(guild).dump()});
  pilot.WaitAndTap("GuildsTab");
  pilot.Wait("myGuildHolder", 10);
  pilot.WaitAndTap("playersButton");
  pilot.Advance(2);
}

// The side menu's guild rows, of guilds that this server does not know: an invitation that can
// only be refused, notices, one of an unknown kind, and the leader's waiting requests.
GALLERY(GuildNotices) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  Notifications node;
  node.GuildRequests.Data = {{false, "FALCONS1"}, {true, "PEARLS22"}};
  node.GuildMessages.Data = {
      {"m1", "GONE0000", "Kick"}, {"m2", "FALCONS1", "Promote"}, {"m3", "FALCONS1", "Renamed"}};
  GuildProfileData guild;
  guild.Id = "FALCONS1";
  guild.Name = "Falcons of the Gulf";
  guild.AvatarUrl = "1#3#000";
  GuildManager::Instance()->Take(guild, {});
  auto* notices = GuildNotices::Instance();
  notices->SetNotifications(&node);
  notices->ShowLeaderNotice(true);
  SidebarMenu::Instance()->SlideIn();
  pilot.Advance(0.6);
  SidebarMenu::Instance()->ExpandNotificationsList();
  pilot.Advance(1.5);
}

// Friends to invite: one to invite, one invited, one who asked to join, and a long name.
GALLERY(GuildFriendsInvite) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  PelmoraPlayer::Stats().GuildId = "FALCONS1";
  const auto friendOf = [](const QString& id, const QString& name, int state, int face) {
    PlayerMiniProfile profile;
    profile.UserId = id;
    profile.PlayerId = id.toUpper();
    profile.DisplayName = name;
    profile.AvatarUrl = QString("1#%1#000").arg(face);
    if (state) profile.GuildRequests.Data = {{state == 2, "FALCONS1"}};
    return profile;
  };
  KnownFriends::FriendList = {friendOf("omar-1", "Omar Haddad", 0, 2),
                              friendOf("huda-2", "هدى", 1, 3), friendOf("sami-3", "Sami", 2, 4),
                              friendOf("long-4", QString(40, QChar(0x0645)), 0, 6)};
  GuildFriendsInvitePopup::ShowInvites();
  pilot.Advance(1);
}

GALLERY(GuildFriendsInviteNoFriends) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  KnownFriends::FriendList.clear();
  GuildFriendsInvitePopup::ShowInvites();
  pilot.Advance(1);
}

GALLERY(WelcomeToGuild) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  WelcomeToGuild::Welcome({});
  pilot.Advance(1);
}
