#pragma once

#include <memory>
#include <optional>

#include "base/social/chat_records.h"
#include "base/social/guild_records.h"
#include "engine/instance.h"
#include "social/guilds/guild_reads.h"

// The player's own guild as the menu follows it: its profile, members, the leader's join requests,
// the chat's pinned message and the week's missions, and the player's guild notifications. Every
// guild screen reads them here and hears of each change through the events below; the records come
// live through the hub's guild calls, which reach the chain of reads that this keeps. Membership
// itself is only ever `ProfileStats.GuildId`: this follows it whenever the player's statistics
// arrive.
class GuildManager : public Component, public SingletonPersistant<GuildManager> {
  Q_OBJECT

 public:
  GuildManager();

  // Each null while the player has no guild, or before it has come.
  std::shared_ptr<const GuildProfileData> MyGuildData() const { return myGuildData_; }
  std::shared_ptr<const GuildPlayers> MyGuildPlayers() const { return myGuildPlayers_; }
  std::shared_ptr<const ::GuildRequests> GuildRequests() const { return guildRequests_; }
  std::shared_ptr<const NewThreadMessage> PinnedGuildMessage() const { return pinned_; }
  std::shared_ptr<const GuildMissionsProgress> MissionsProgress() const { return missions_; }
  // The level bands that decorate guild emblems.
  static const GuildUnlockables& GuildAllData() { return GuildUnlockables::Shipped(); }
  // Null before the node has first come, or while it is absent.
  std::shared_ptr<const ::Notifications> Notifications() const { return notifications_; }

  // The live profile has come since the page last showed no guild: a second subscription would
  // only repeat the first.
  bool IsCallGetGuildProfileData = false;

  // The player has a guild whose profile is on its way.
  bool Waiting() const;
  // The player's guild could not be read; `GetGuildProfileData` tries again.
  bool ProfileFailed() const { return profileFailed_; }

  // Follows the player's guild, or shows the browse page without one.
  void GetGuildProfileData();
  // Drops the guild and shows the browse page, as after leaving it.
  void ForgetGuild();
  // Rebinds the guild buttons and rows, and shows the player's guild (true) or the browse page.
  void UpdateMainPage(bool updateProfile);
  // The notices follow from here, for the side menu and the guild rows: a little after the menu
  // opens, as the menu asks, and again when asked to refresh.
  static constexpr double kNotificationsAfter = 4;
  void SubscribeNotifications();

  // A new avatar string for the player's own guild; only the picture changes. The veil is lowered
  // either way, and on success one step back closes the form over the page. The reply becomes
  // `MyGuildData` until the live profile follows.
  void UpdateGuildAvatar(const QString& avatarUrl, VoidCallback onSuccess = {},
                         VoidCallback onFailed = {});
  // The guild that the player has just founded, until its live profile comes.
  void SetMyGuildData(const GuildProfileData& guild) {
    myGuildData_ = std::make_shared<const GuildProfileData>(guild);
  }

  // The page to show: the player's guild, or the browse page. The guild chat checks its mute and
  // renews its list, and shows `PinnedGuildMessage`, whenever it is the guild.
  Event<bool> MainPageUpdated;
  // A guild is about to be followed anew: the guild chat forgets the one it showed.
  Event<> GuildChatCleared;
  // The browse rows redraw their join controls, as the player's requests may have changed.
  Event<> ReinitGuildsElements;
  Event<const GuildProfileData&> ProfileChanged;
  Event<const GuildPlayers&> MembersChanged;
  // Null: none are pending.
  Event<const ::GuildRequests*> RequestsChanged;
  // A message posted to the guild chat after its first fetch began.
  Event<const NewThreadMessage&> LastMessageArrived;
  // Null: nothing is pinned now.
  Event<const NewThreadMessage*> PinnedMessageChanged;
  Event<const AuditLogData&> LastAuditLogArrived;
  Event<const GuildMissionsProgress*> MissionsChanged;
  // The guild's level may have risen: time for the celebration to look.
  Event<const GuildProfileData&> LevelMayHaveChanged;
  Event<const ::Notifications*> NotificationsChanged;

  // For the gallery and tests: a guild as though the database had delivered it.
  void Take(const GuildProfileData& guild, const GuildPlayers& players);

  // While the player creates a guild from its button; cleared with the guild's data.
  static inline bool IsCreateGuildButtonClick = false;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnStatsDelivered();
  void ResetGuildData();

  std::shared_ptr<const GuildProfileData> myGuildData_;
  std::shared_ptr<const GuildPlayers> myGuildPlayers_;
  std::shared_ptr<const ::GuildRequests> guildRequests_;
  std::shared_ptr<const NewThreadMessage> pinned_;
  std::shared_ptr<const GuildMissionsProgress> missions_;
  std::shared_ptr<const ::Notifications> notifications_;
  bool profileFailed_ = false;
  GuildReads reads_{this};
};
