/*
 * Follows the guild that the player's statistics name and passes its live records on as events.
 * `OnStatsDelivered` decides whether to subscribe, subscribe anew or forget. `GetGuildProfileData`
 * hands the hub one set of listeners, which store the records that are kept before they raise
 * their events, so that a screen reading back gets the new one. `IsCallGetGuildProfileData` guards
 * against a second subscription, and `UpdateMainPage(false)` lowers it again. `profileFailed_`
 * separates a failed read from one still on its way.
 */
#include "social/guilds/guild_manager.h"

#include "account/player/pelmora_player.h"
#include "account/screens/image_picker.h"
#include "app/game_statics.h"
#include "backend/database_listeners.h"
#include "base/profile/profile_stats.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/scenes.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/default_avatar_picker.h"
#include "framework/popups/generic_pop_up.h"

namespace {

template <class T>
std::shared_ptr<const T> Kept(const T* record) {
  // A copy, so the record outlives the listener's pointer, and a screen that holds the old one is
  // not disturbed when the next replaces it.
  return record ? std::make_shared<const T>(*record) : nullptr;
}

}  // namespace

GuildManager::GuildManager() {
  // Captures no manager but looks it up at each call, and answers null when there is none.
  ProfileStats::GuildMembers = [] {
    const GuildManager* guild = InstanceIfAny();
    return guild ? guild->MyGuildPlayers() : nullptr;
  };
}

void GuildManager::OnCreate() {
  DefaultAvatarPicker::Preselecting.Subscribe(this, [this](bool guild) {
    if (guild) ImagePicker::Preselect(myGuildData_ ? myGuildData_->AvatarUrl : QString());
  });
  PelmoraCloudMethods::LeftGuild.Subscribe(this, [this] { ForgetGuild(); });
  reads_.Install();
  PelmoraPlayer::StatsDelivered.Subscribe(this, [this] { OnStatsDelivered(); });
}

void GuildManager::OnDestroy() { reads_.Uninstall(); }

// Joining, creating, leaving and being removed all reach the client as a new guild id. A match's
// statistics come without the menu, which follows the guild again when it opens: following it
// from the match would hold the guild's reads through it, and its news would reach no screen.
void GuildManager::OnStatsDelivered() {
  if (Scenes::Current() == SceneId::Match) return;
  const QString& guildId = PelmoraPlayer::Stats().GuildId;
  const auto* hub = DatabaseListeners::Instance();
  if (guildId.isEmpty()) {
    // With nothing held or followed there is nothing to drop, and the page is not redrawn.
    if (myGuildData_ || hub->FollowsGuild()) ForgetGuild();
    return;
  }
  // A change straight from one guild to another, which two quick changes can give.
  if (hub->FollowsGuild() && hub->SubscribedGuildId() != guildId) {
    // Left up from the old guild, the flag would make the call below return at once.
    IsCallGetGuildProfileData = false;
    return GetGuildProfileData();
  }
  // A guild just founded already has its profile through `SetMyGuildData`, so the first test alone
  // would not follow it; the missing members and the button's flag catch that case.
  if (!myGuildData_ || (!myGuildPlayers_ && IsCreateGuildButtonClick)) {
    GetGuildProfileData();
  }
}

void GuildManager::GetGuildProfileData() {
  // The flag goes up when the profile arrives, not on subscribing, so a failed read can be tried
  // again.
  if (IsCallGetGuildProfileData) return;
  if (PelmoraPlayer::Stats().GuildId.isEmpty()) return UpdateMainPage(false);
  profileFailed_ = false;
  GuildChatCleared.Raise();
  DatabaseListeners::GuildListeners listeners;
  listeners.onProfile = {this, [this](const GuildProfileData& profile) {
                           IsCallGetGuildProfileData = true;
                           myGuildData_ = std::make_shared<const GuildProfileData>(profile);
                           ProfileChanged.Raise(profile);
                           UpdateMainPage(true);
                           LevelMayHaveChanged.Raise(profile);
                         }};
  listeners.onProfileFailed = {this, [this] {
                                 // Set before the page is told, so that a screen asking `Waiting`
                                 // then already sees the failure.
                                 profileFailed_ = true;
                                 UpdateMainPage(false);
                               }};
  listeners.onMembers = {this, [this](const GuildPlayers& players) {
                           myGuildPlayers_ = std::make_shared<const GuildPlayers>(players);
                           MembersChanged.Raise(players);
                           UpdateMainPage(true);
                         }};
  listeners.onRequests = {this, [this](const ::GuildRequests* requests) {
                            guildRequests_ = Kept(requests);
                            RequestsChanged.Raise(requests);
                          }};
  listeners.onLevelCheck = {this, [this] {
                              if (myGuildData_) LevelMayHaveChanged.Raise(*myGuildData_);
                            }};
  listeners.onCompleteLastMessage = {
      this, [this](const NewThreadMessage& message) { LastMessageArrived.Raise(message); }};
  listeners.onCompletePinnedMessage = {this, [this](const NewThreadMessage* message) {
                                         pinned_ = Kept(message);
                                         PinnedMessageChanged.Raise(message);
                                       }};
  listeners.onCompleteLastAuditLog = {
      this, [this](const AuditLogData& entry) { LastAuditLogArrived.Raise(entry); }};
  listeners.onCompleteGuildMissionsProgress = {this, [this](const GuildMissionsProgress* progress) {
                                                 missions_ = Kept(progress);
                                                 MissionsChanged.Raise(progress);
                                               }};
  listeners.onEnded = {this, [this] { ResetGuildData(); }};
  // If the profile is delivered within this call, the page already shows the guild, and telling it
  // false afterwards would put the browse page back. Hence the check of the flag below.
  DatabaseListeners::Instance()->SubscribeGuildListeners(std::move(listeners));
  // The page waits for the profile.
  if (!IsCallGetGuildProfileData) MainPageUpdated.Raise(false);
}

void GuildManager::ForgetGuild() {
  DatabaseListeners::Instance()->UnSubscribeGuildListeners();
  myGuildData_.reset();
  UpdateMainPage(false);
}

// From the moment that the player's statistics name a guild, also before the menu follows it:
// until then the page would offer to found one.
bool GuildManager::Waiting() const {
  return !PelmoraPlayer::Stats().GuildId.isEmpty() && !IsCallGetGuildProfileData && !profileFailed_;
}

void GuildManager::UpdateMainPage(bool updateProfile) {
  ReinitGuildsElements.Raise();
  if (!updateProfile) IsCallGetGuildProfileData = false;
  // Members may come before the profile. That asks for the guild's page, but the event still says
  // false until there is a profile to show.
  MainPageUpdated.Raise(updateProfile && myGuildData_);
}

// The notifications stay, as they belong to the player and not to the guild.
void GuildManager::ResetGuildData() {
  GameStatics::ResetGuildData();
  IsCreateGuildButtonClick = false;
  IsCallGetGuildProfileData = profileFailed_ = false;
  myGuildData_.reset();
  myGuildPlayers_.reset();
  guildRequests_.reset();
  pinned_.reset();
  missions_.reset();
}

void GuildManager::SubscribeNotifications() {
  DatabaseListeners::Instance()->SubscribeNotificationsListener(
      {this, [this](const ::Notifications* notifications) {
         notifications_ = Kept(notifications);
         NotificationsChanged.Raise(notifications);
         ReinitGuildsElements.Raise();
       }});
}

void GuildManager::UpdateGuildAvatar(const QString& avatarUrl, VoidCallback onSuccess,
                                     VoidCallback onFailed) {
  const auto failed = [onFailed] {
    GenericPopUp::HideLoading();
    onFailed();
  };
  if (!myGuildData_) return failed();
  const auto onUpdated = [this, onSuccess](const GuildProfileData& guild) {
    // The player may have changed guilds while the call ran, and a late reply must not replace the
    // new guild's record. It is stored before `onSuccess`, since the creation form reads
    // `MyGuildData` there.
    if (myGuildData_ && myGuildData_->Id == guild.Id) SetMyGuildData(guild);
    GenericPopUp::HideLoading();
    BackManager::Back();
    onSuccess();
  };
  // Empty texts with a false flag leave the name, description and privacy alone.
  PelmoraCloudMethods::UpdateGuildData(myGuildData_->Id, {}, false, {}, {}, avatarUrl,
                                       {this, onUpdated}, {this, failed});
}

void GuildManager::Take(const GuildProfileData& guild, const GuildPlayers& players) {
  // Keeps a later `GetGuildProfileData` from subscribing over the guild given here.
  IsCallGetGuildProfileData = true;
  myGuildData_ = std::make_shared<const GuildProfileData>(guild);
  myGuildPlayers_ = std::make_shared<const GuildPlayers>(players);
  ProfileChanged.Raise(guild);
  MembersChanged.Raise(players);
  UpdateMainPage(true);
}
