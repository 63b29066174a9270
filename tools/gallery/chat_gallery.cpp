#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "backend/firebase_remote_config_client.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/device.h"
#include "engine/record.h"
#include "engine/stored_settings.h"
#include "framework/panels/level_parents.h"
#include "kits/ads/desktop_ads.h"
#include "server/server.h"
#include "social/chat/new_chat_ui_system.h"
#include "social/chat/older/new_chat_ui.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/settings/guild_settings.h"
#include "social/overlay/over_all_ui_manager.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_faces.h"
#include "tools/gallery/sample_menu.h"
#include "tools/pilot/signed_in.h"

namespace {

server::Server& Local(Pilot& pilot) { return *pilot.app().local_server(); }

const std::string kChats = "Chat-Threads/Messages_V3/";
const std::string kGuild = "GALLERY1";

Json Message(const std::string& key, const std::string& uid, const std::string& name,
             const std::string& text, int bubble, std::int64_t minutesAgo) {
  const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
  return {{"MessageId", key},    {"Message", text},
          {"UserId", uid},       {"AvatarUrl", SampleFace(uid)},
          {"DisplayName", name}, {"DateCreated", {{"value", now - minutesAgo * 60'000}}},
          {"Bubble", bubble},    {"FontColor", bubble}};
}

// A message of the seeded history's kind, written by the server as a post would be.
void Say(Pilot& pilot, const std::string& key, const std::string& uid, const std::string& name,
         const std::string& text, int bubble, std::int64_t minutesAgo,
         const std::string& conversation = "public_chat") {
  const Json message = Message(key, uid, name, text, bubble, minutesAgo);
  Local(pilot).Admin({"set", kChats + conversation + "/History/" + key, message.dump()});
  Local(pilot).Admin({"set", kChats + conversation + "/LastMessage", message.dump()});
}

void SignIn(Pilot& pilot) {
  Local(pilot).Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  // The season's news is a picture of its own.
  PassBySeasonPopups("season_1");
  SignInAsGuest(pilot, "Sami");
}

NewChatUISystem* OpenChat(Pilot& pilot) {
  SignIn(pilot);
  pilot.WaitAndTap("ChatButton");
  pilot.Advance(1.5);
  return LevelTwoParent::Get<NewChatUISystem>();
}

// Sami in a guild of three, as its leader or a member, with a few words said in its chat and a
// long one pinned, all as the server holds them, on the guild page.
void OpenGuildChat(Pilot& pilot, bool leader, bool muted = false) {
  SignIn(pilot);
  const std::string uid = PelmoraPlayer::GetUserId().toStdString();
  Json members = {{"LeaderId", leader ? uid : "pelmora-seed-04"},
                  {"CreatorId", "pelmora-seed-04"},
                  {"Players", {{uid, true}, {"pelmora-seed-04", true}, {"pelmora-seed-12", true}}}};
  if (muted) members["MutedPlayers"] = {{uid, true}};
  const Json guild = {{"Id", kGuild},
                      {"AvatarUrl", "1#3#000"},
                      {"Name", "Falcons of the Gulf"},
                      {"Exp", 700},
                      {"PlayerCount", 3},
                      {"GuildPrivacy", "Public"},
                      {"Description", "We play every evening"}};
  Local(pilot).Admin({"set", "Guilds/GuildsProfiles/" + kGuild, guild.dump()});
  Local(pilot).Admin({"set", "Guilds/GuildsPlayers/" + kGuild, members.dump()});
  Say(pilot, "0000000000000-201", "pelmora-seed-04", "Alexandra Montgomery-Fairweather",
      "Localized-Guild-Created", 0, 90, kGuild);
  Say(pilot, "0000000000000-202", "pelmora-seed-12", "عبد الرحمن بن عبد العزيز الشمري",
      "من يلعب معي مباراة الليلة؟ أحتاج شريكًا للمهمة الأسبوعية", 5, 30, kGuild);
  Say(pilot, "0000000000000-203", uid, "Sami", "<i>count me in</i>, after dinner", 1, 12, kGuild);
  Say(pilot, "0000000000000-204", "pelmora-seed-04", "Alexandra Montgomery-Fairweather",
      "Two more wins and the guild reaches the next level!", 3, 2, kGuild);
  const Json pinned =
      Message("0000000000000-204", "pelmora-seed-04", "Alexandra Montgomery-Fairweather",
              "Weekly missions end on Friday: every match with a partner from the guild counts "
              "twice, so ask here before you play. Be kind to new members!",
              3, 2);
  Local(pilot).Admin({"set", kChats + kGuild + "/PinnedMessage", pinned.dump()});
  // The level that the guild holds is already known, so that nothing is celebrated over it.
  StoredSettings::SetInt(OverAllUIManager::kLastGuildLevel, 2);
  StoredSettings::SetString(OverAllUIManager::kLastGuildId, QString::fromStdString(kGuild));
  Local(pilot).Admin({"set", "Users-V2/" + uid + "/ProfileStats/GuildId", Json(kGuild).dump()});
  pilot.WaitAndTap("GuildsTab");
  pilot.Wait("myGuildHolder", 10);
  pilot.Advance(2);
}

}  // namespace

// Onboarding switched on after the new player's tutorial, as for a player who came back at level 1.
GALLERY(ChatPublicLocked) {
  SignIn(pilot);
  RemoteValues::EnableOnboarding = true;
  pilot.WaitAndTap("ChatButton");
  pilot.Advance(1.5);
}

GALLERY(ChatPublicRemoveAds) {
  DesktopAds::script.fills = true;
  SignIn(pilot);
  // What the remote settings would say, once the launch has read them.
  RemoteValues::BannerAdConfig = {.ShowAd = true, .Position = "Top"};
  Ads::Instance()->SetBannerConfig(RemoteValues::BannerAdConfig);
  pilot.WaitAndTap("ChatButton");
  pilot.Advance(1.5);
}

GALLERY(ChatGuildLeader) { OpenGuildChat(pilot, true); }

GALLERY(ChatGuildMember) { OpenGuildChat(pilot, false); }

// On a phone turned on its side the guild's header stands beside the chat.
GALLERY(ChatGuildLandscape) {
  pilot.app().stage().resize(1020, 470);
  OpenGuildChat(pilot, false);
}

GALLERY(ChatGuildPinnedOpen) {
  OpenGuildChat(pilot, false);
  pilot.Tap("expandButton");
  pilot.Advance(0.5);
}

GALLERY(ChatGuildMuted) { OpenGuildChat(pilot, false, true); }

GALLERY(ChatGuildTooltip) {
  OpenGuildChat(pilot, true);
  pilot.Tap("showActionButton");
}

// The seeded history, a long name in each script, markup shown as typed, an administrator's post
// and the player's own, newest at the bottom.
GALLERY(ChatPublic) {
  Say(pilot, "0000000000000-101", "pelmora-seed-04", "Alexandra Montgomery-Fairweather",
      "<b>not bold</b> and a long message that wraps over more than one line of the bubble", 3, 6);
  Say(pilot, "0000000000000-102", "pelmora-seed-12", "عبد الرحمن بن عبد العزيز الشمري",
      "رسالة طويلة تلتف على أكثر من سطر داخل الفقاعة لنرى كيف تبدو", 5, 4);
  Say(pilot, "0000000000000-103", "pelmora-support", "Pelmora", "Welcome to the public chat!", 0,
      3);
  SignIn(pilot);
  Say(pilot, "0000000000000-104", PelmoraPlayer::GetUserId().toStdString(), "Sami",
      "Hello everyone", 1, 1);
  pilot.WaitAndTap("ChatButton");
  pilot.Advance(1.5);
}

GALLERY(ChatPublicEmpty) {
  Local(pilot).Admin({"set", "Chat-Threads/Messages_V3/public_chat", "null"});
  OpenChat(pilot);
}

GALLERY(ChatPublicLoading) {
  OpenChat(pilot)->set_loading(true);
  pilot.Advance(0.3);
}

GALLERY(ChatPublicFailed) {
  Local(pilot).Admin({"fail", "FetchMessages", "500"});
  OpenChat(pilot);
}

namespace {

// The overlay over the sample menu, with Sami leading a guild of three.
OverAllUIManager* OverlayOverMenu(Pilot& pilot) {
  UseSeededMenu(7);
  PelmoraPlayer::Stats().GuildId = QString::fromStdString(kGuild);
  GuildPlayers members;
  members.LeaderId = PelmoraPlayer::GetUserId();
  members.Players = {{members.LeaderId, true}, {"pelmora-seed-04", true}, {"b", true}};
  members.MutedPlayers = {{"b", true}};
  LoadMenu(pilot);
  GuildProfileData guild;
  guild.Id = QString::fromStdString(kGuild);
  guild.AvatarUrl = "1#3#000";
  guild.PlayerCount = 3;
  GuildManager::Instance()->Take(guild, members);
  return OverAllUIManager::Instance();
}

// A button's place in the window's pixels, as a view would give it.
QRectF Anchor(double x, double y) {
  const double unit = Device::Get().pixelsPerUnit();
  return {x * unit, y * unit, 32 * unit, 32 * unit};
}

void CelebrateFrom(Pilot& pilot, int from, int to) {
  OverAllUIManager* overlay = OverlayOverMenu(pilot);
  StoredSettings::SetInt(OverAllUIManager::kLastGuildLevel, from);
  StoredSettings::SetString(OverAllUIManager::kLastGuildId, QString::fromStdString(kGuild));
  overlay->ShowGuildLevelUpAnimation(QString::fromStdString(kGuild), to,
                                     GuildManager::GuildAllData());
  pilot.Advance(3.6);
}

}  // namespace

GALLERY(OverlayMessageTooltip) {
  NewThreadMessage message;
  message.MessageId = "m";
  message.UserId = "pelmora-seed-04";
  message.DisplayName = "Alexandra Montgomery-Fairweather";
  OverlayOverMenu(pilot)->ShowTooltipForChatMessage(Anchor(380, 420), false, true, -30, 30, message,
                                                    [] {});
}

GALLERY(OverlayMemberTooltip) {
  PlayerMiniProfile member;
  member.UserId = "b";
  member.DisplayName = "عبد الرحمن بن عبد العزيز الشمري";
  OverlayOverMenu(pilot)->ShowTooltipForGuildPlayer(Anchor(400, 300), false, true, -30, 30, member);
}

// The leader's, with a sent invitation waiting behind the settings.
GALLERY(OverlaySettingsTooltip) {
  OverAllUIManager* overlay = OverlayOverMenu(pilot);
  GuildRequestData invitation;
  invitation.GuildPlayerActionData_.UserId = "pelmora-seed-05";
  const GuildRequests requests{{invitation}};
  LevelTwoParent::Get<GuildSettings>()->FetchRequests(&requests);
  overlay->ShowTooltipForGuildSetting(Anchor(60, 140), true, true, -55, 55);
}

GALLERY(OverlayLevelUp) { CelebrateFrom(pilot, 6, 7); }

GALLERY(OverlayLevelUpNewBand) { CelebrateFrom(pilot, 4, 5); }

GALLERY(OverlayLevelUpFirst) { CelebrateFrom(pilot, 1, 2); }

GALLERY(OverlayExchangeInfo) { OverlayOverMenu(pilot)->ShowExchangeInfo(); }

GALLERY(OverlayExchangeInfoWide) {
  Device::Get().Resize({1080, 1620});
  OverlayOverMenu(pilot)->ShowExchangeInfo();
}

// The earlier public chat, which only a developer opens, with the newest messages kept by id.
GALLERY(ChatOlder) {
  Json ids = Json::array();
  const std::vector<std::tuple<std::string, std::string, std::string, int>> said = {
      {"pelmora-seed-04", "Alexandra Montgomery-Fairweather",
       "The older chat reads each message by its id", 3},
      {"pelmora-seed-12", "عبد الرحمن بن عبد العزيز الشمري", "مرحبًا بالجميع، من يلعب الليلة؟", 5},
      {"pelmora-support", "Pelmora", "Welcome to the public chat!", 0}};
  for (size_t i = 0; i < said.size(); ++i) {
    const auto& [uid, name, text, bubble] = said[i];
    const std::string id = "0000000000000-30" + std::to_string(i);
    const Json sender = Json::array({uid, name, SampleFace(uid), bubble, bubble});
    const std::int64_t at = QDateTime::currentMSecsSinceEpoch() - (10 - 3 * i) * 60'000;
    Local(pilot).Admin({"set", kChats + "public_chat/Messages/" + id,
                        Json::array({text, sender.dump(), at}).dump()});
    ids.push_back(id);
  }
  Local(pilot).Admin({"set", kChats + "public_chat/MessageIds", ids.dump()});
  SignIn(pilot);
  NewChatUI::Instance()->ShowThread();
  pilot.Advance(1.5);
}

// Below the chat's level the home screen's way into the chat carries the lock.
GALLERY(ChatLockedAtHome) {
  UseSampleMenu(2);
  LoadMenu(pilot);
}
