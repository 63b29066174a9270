/*
 * Shows the guild page from what GuildManager holds and checks the player's standing before an
 * action runs. News of the guild leads to ShowPage, which fills in the profile and the pinned
 * message, or leaves it to ShowWaiting to tell waiting from failure. The actions themselves are
 * functions handed in by SetWays, so that must come before any of them is called.
 */
#include "social/guilds/tab/guilds_manager.h"

#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/stored_settings.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "social/guilds/settings/guild_settings.h"

namespace {

void Tell(const char* key) {
  FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get(key));
}

// Goes by the player's own record. The view state inGuild also needs the profile to be loaded, so
// the two can differ, and ShowWaiting relies on that.
bool InGuild() { return !PelmoraPlayer::Stats().GuildId.isEmpty(); }

}  // namespace

void GuildsManager::OnCreate() {
  auto* guild = GuildManager::Instance();
  guild->MainPageUpdated.Subscribe(this, [this](bool inGuild) { ShowPage(inGuild); });
  guild->PinnedMessageChanged.Subscribe(this, [this](const NewThreadMessage*) { ShowPinned(); });
  // The page may be created after the guild has loaded, so the present state is shown once without
  // waiting for an event.
  ShowPage(guild->IsCallGetGuildProfileData && guild->MyGuildData());
  // Leaving a guild clears its id after the page has given it up: only then is it not waiting.
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(this, [this] { ShowWaiting(); });
  GuildSettings::RequestsIndicatorChanged.Subscribe(
      this, [this](bool shown) { set_requestsIndicator(shown); });
  // The dot may have been raised before this page subscribed, so its state is read once here.
  set_requestsIndicator(GuildSettings::RequestsIndicatorShown());
}

// The welcome to guilds shows once per installation, on the first visit without a guild.
void GuildsManager::OnEnable() {
  if (StoredSettings::HasKey(kShowWelcomeToGuild)) return;
  // A player who already has a guild counts as welcomed, so leaving it later doesn't bring the
  // welcome up.
  if (InGuild()) return StoredSettings::SetInt(kShowWelcomeToGuild, 1);
  if (!ways_.welcome) return;
  QueuingManager::Instance()->EnqueueHeld({this, [this](Hold turn) {
                                             // Marked when the turn comes, not when it is queued:
                                             // if the turn never comes, a later visit queues the
                                             // welcome again.
                                             StoredSettings::SetInt(kShowWelcomeToGuild, 1);
                                             ways_.welcome(std::move(turn));
                                           }});
}

void GuildsManager::SetWays(Ways ways) {
  ways_ = std::move(ways);
  // These tell the view which actions exist. The methods below call their function without testing
  // it, so an action may be called only while its flag is true.
  set_canCreate(bool(ways_.create));
  set_canUpdate(bool(ways_.update));
  set_canInvite(bool(ways_.invite));
  set_canSettings(bool(ways_.settings));
  set_canMembers(bool(ways_.members));
}

void GuildsManager::Create() {
  if (InGuild()) return Tell("Already-In-Guild");
  ways_.create();
}

void GuildsManager::UpdateData() {
  // Asked at the press, so a rank that changed since the page was drawn counts.
  if (!PelmoraPlayer::Stats().HasGuildActionPermission(GuildMemberActions::Update)) {
    return Tell("Not-Allowed");
  }
  ways_.update();
}

void GuildsManager::Share() {
  if (!PelmoraPlayer::Stats().HasGuildActionPermission(GuildMemberActions::Invite)) {
    return Tell("Not-Allowed");
  }
  ways_.invite();
}

void GuildsManager::Settings(const QRectF& button) { ways_.settings(button); }

void GuildsManager::Members() { ways_.members(); }

void GuildsManager::Retry() { GuildManager::Instance()->GetGuildProfileData(); }

void GuildsManager::ShowPage(bool inGuild) {
  const auto guild = GuildManager::Instance()->MyGuildData();
  // Set before ShowWaiting, which reads it. Both the event's word and a loaded profile are needed
  // for the page to show.
  set_inGuild(inGuild && guild);
  ShowWaiting();
  if (!inGuild || !guild) return;
  set_level(guild->Level());
  set_progress(guild->LevelProgress());
  // Reads the level set just above, so it must come after it.
  set_badge(GuildManager::GuildAllData().GetLevelDataByLevel(level()).Badge);
  // Every news of the guild brings the page back to its chat.
  set_tab(0);
  UpdateGuildProfileData();
  ShowPinned();
}

void GuildsManager::ShowWaiting() {
  const GuildManager* guild = GuildManager::Instance();
  // Neither state shows while the guild is on the page. Failure also needs a guild id in the
  // player's record, so someone without a guild doesn't see it.
  set_waiting(!inGuild() && guild->Waiting());
  set_failed(!inGuild() && InGuild() && guild->ProfileFailed());
}

void GuildsManager::UpdateGuildProfileData() {
  const auto guild = GuildManager::Instance()->MyGuildData();
  if (!guild) return;
  // An empty avatar string leaves the emblem as it was.
  if (!guild->AvatarUrl.isEmpty()) set_avatarUrl(guild->AvatarUrl);
  set_guildId(guild->Id);
  set_name(FixRtlLetters(guild->Name));
  set_description(guild->Description);
  set_shownId("ID : " + GuildProfileData::ShownId(guild->Id));
  const auto catalogue = Catalogue::Current;
  // With 12 players and a limit of 50 the page reads 12/50; until there is a catalogue the limit
  // reads 0.
  const int most = catalogue ? catalogue->GuildData.MaxPlayer : 0;
  set_members(QString::number(guild->PlayerCount) + "/" + QString::number(most));
  set_leader(PelmoraPlayer::Stats().IsGuildLeader());
}

// Reads the message from the manager rather than from the event, so ShowPage can call it too.
// Without a message the name and text are emptied, so nothing of the last one stays.
void GuildsManager::ShowPinned() {
  const auto message = GuildManager::Instance()->PinnedGuildMessage();
  set_pinned(message != nullptr);
  set_pinnedName(message ? message->DisplayName : QString());
  set_pinnedText(message ? message->Message : QString());
}
