#include "account/player/pelmora_player.h"
#include "engine/stored_settings.h"
#include "engine/world.h"
#include "framework/panels/level_parents.h"
#include "server/server.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/guild_mini_profile.h"
#include "social/guilds/settings/guild_settings.h"
#include "social/guilds/tab/guilds_manager.h"
#include "social/guilds/tester/guilds_tester.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"
#include "tools/pilot/signed_in.h"

namespace {

GuildProfileData SampleGuild(const QString& name, const QString& privacy = "Public") {
  GuildProfileData guild;
  guild.Id = "FALCONS1";
  guild.AvatarUrl = "1#3#000";
  guild.Name = name;
  guild.Description = "We play every evening after the prayer. Be kind, play fair, bring tea.";
  guild.Exp = 5600;
  guild.PlayerCount = 17;
  guild.GuildPrivacy = privacy;
  return guild;
}

void OpenGuildsTab(Pilot& pilot) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  // The welcome to guilds, which the first visit without a guild brings, has its own picture.
  StoredSettings::SetInt(GuildsManager::kShowWelcomeToGuild, 1);
  pilot.WaitAndTap("GuildsTab");
}

// The player's own guild, with the leader's buttons when `leads`.
void ShowOwnGuild(Pilot& pilot, const GuildProfileData& guild, bool leads) {
  OpenGuildsTab(pilot);
  PelmoraPlayer::Stats().GuildId = guild.Id;
  GuildPlayers players;
  players.LeaderId = leads ? PelmoraPlayer::GetUserId() : "pelmora-seed-1";
  players.Players = {{PelmoraPlayer::GetUserId(), true}, {"pelmora-seed-1", true}};
  GuildManager::Instance()->Take(guild, players);
  pilot.Advance(1);
}

}  // namespace

// A new player without a guild, on the guilds that the server has to join.
GALLERY(GuildsWithoutGuild) {
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  PassBySeasonPopups("season_1");
  SignInAsGuest(pilot, "Sami");
  StoredSettings::SetInt(GuildsManager::kShowWelcomeToGuild, 1);
  pilot.WaitAndTap("GuildsTab");
  pilot.Advance(2);
}

// A guild of level 5, as its leader sees it, with a join request waiting behind the settings.
GALLERY(GuildsOwn) {
  ShowOwnGuild(pilot, SampleGuild("Falcons of the Gulf"), true);
  GuildRequestData request;
  request.IsRequest = true;
  request.GuildPlayerActionData_.UserId = "pelmora-seed-2";
  const GuildRequests requests{{request}};
  LevelTwoParent::Get<GuildSettings>()->FetchRequests(&requests);
  pilot.Advance(0.3);
}

// A member's view, with 60 letters of name in either script.
GALLERY(GuildsOwnLongNames) {
  GuildProfileData guild = SampleGuild(QString(60, QChar(0x0645)));
  guild.Description = QString("Abcdefghij ").repeated(12);
  guild.AvatarUrl = "---";
  guild.Exp = 0;
  ShowOwnGuild(pilot, guild, false);
}

// The player's statistics name a guild whose profile has not come yet.
GALLERY(GuildsWaiting) {
  OpenGuildsTab(pilot);
  PelmoraPlayer::Stats().GuildId = "FALCONS1";
  GuildManager::Instance()->UpdateMainPage(false);
}

// The server would not read the player's guild: a way to try again, not to found one.
GALLERY(GuildsFailed) {
  OpenGuildsTab(pilot);
  PelmoraPlayer::Stats().GuildId = "FALCONS1";
  GuildManager::Instance()->GetGuildProfileData();
  pilot.Advance(0.5);
}

// The developer's panel, after founding a guild with the seeded menu's player.
GALLERY(GuildsTester) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  auto* tester = World::Scene()->Add<GuildsTester>();
  tester->Open();
  tester->TestCreate();
  pilot.Advance(2);
}

GALLERY(GuildAvatars) { Gallery::ShowSheet(pilot, "GuildAvatarsSheet"); }

// Another guild's card, in each of its join states.
static const bool kGalleryHasGuildMiniProfiles = [] {
  const QList<std::pair<QString, QString>> privacies = {
      {"Public", "Falcons of the Gulf"},
      {"Closed", "Pearl divers"},
      {"Private", QString(60, QChar(0x0645))},
      {"Search", QString("Abcdefghij").repeated(6)}};
  for (const auto& [privacy, name] : privacies) {
    Gallery::Add("GuildMiniProfile" + privacy, [privacy, name](Pilot& pilot) {
      UseSeededMenu(7);
      LoadMenu(pilot);
      GuildMiniProfile::Open(SampleGuild(name, privacy));
    });
  }
  return true;
}();
