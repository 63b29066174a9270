#include "account/player/pelmora_player.h"
#include "framework/panels/level_parents.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/members/guild_members_panel.h"
#include "social/guilds/settings/guild_settings.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

AuditLogData Entry(const char* type, const QString& player, const QString& actor) {
  AuditLogData entry;
  entry.AuditType = type;
  entry.GuildPlayerActionData_.UserId = player;
  entry.GuildPlayerActionData_.PlayerName = player;
  entry.GuildPlayerActionData_.PlayerAvatarUrl = "1#3#000";
  entry.AuditerName = actor;
  entry.AuditTime = JDateTime::NowTimestamp();
  return entry;
}

GuildRequestData Request(bool request, const QString& name) {
  GuildRequestData data;
  data.IsRequest = request;
  data.GuildPlayerActionData_.UserId = name;
  data.GuildPlayerActionData_.PlayerName = name;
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
  page.Data = {Entry("Create", "Noor", ""),
               Entry("Join", "<b>Salem</b>", ""),
               Entry("Kick", "Omar Haddad", "Noor"),
               Entry("Promote", "هدى", "Noor"),
               Entry("Mute", QString(60, QChar(0x0645)), "Noor"),
               Entry("Rename", "Ali", "")};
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
  GuildRequests requests{{Request(true, "Omar Haddad"), Request(true, QString(40, QChar(0x0645))),
                          Request(false, "هدى")}};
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

// The members as the leader sees them: their own row, a muted member and a long name; the rows
// of members whose profile has not come stay plain.
GALLERY(GuildMembers) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  PelmoraPlayer::Stats().GuildId = "FALCONS1";
  GuildProfileData guild;
  guild.Id = "FALCONS1";
  GuildPlayers players;
  players.LeaderId = PelmoraPlayer::GetUserId();
  players.Players = {{players.LeaderId, true},
                     {"pelmora-seed-1", true},
                     {"pelmora-seed-2", true},
                     {"pelmora-seed-3", true}};
  players.MutedPlayers = {{"pelmora-seed-2", true}};
  GuildManager::Instance()->Take(guild, players);
  LevelTwoParent::Get<GuildMembersPanel>()->Show();
  pilot.Advance(2);
}
