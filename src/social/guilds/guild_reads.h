#pragma once

#include "backend/database_listeners.h"

// The chain of live reads of the player's guild: its profile; once that has come, its members;
// once they have come, its chat's newest and pinned message and its missions, and for the leader
// its join requests and newest audit entry. Each node is followed once a guild, and every one of
// them ends when the guild changes or the player leaves it. The subscriptions are held in the
// database listener hub, whose guild calls come here once `Install` has run.
class GuildReads final : public DatabaseListeners::GuildChain {
 public:
  // The deliveries are for `owner`, and end with it.
  explicit GuildReads(QObject* owner) : owner_(owner) {}

  void Install();
  void Uninstall();

  void Subscribe(DatabaseListeners::GuildListeners listeners) override;
  void Unsubscribe() override;
  const QString& GuildId() const override { return lastSubscribedGuildId; }
  void LoadMoreRequests() override;
  bool HasMoreRequests() const override { return hasMoreGuildRequests_; }
  int RequestsLimit() const override { return guildRequestsLimit; }
  void SetChatFetchStarted() override { isFecthMessageStartFirstTime = true; }
  void SetAuditLogFetchStarted() override { isFecthAuditLogStartFirstTime = true; }

  // (Re)follows the join requests' window of the first `guildRequestsLimit`.
  void SubscribeGuildRequests();
  void OnGuildRequestsLoaded(const GuildRequests* newData);
  void OnGuildRequestsFailed(const QString& error);

 private:
  QString GuildNode(const QString& folder) const;
  template <class T>
  void FollowGuildNode(const QString& location, Callback<const std::optional<T>&> onChanged);
  void OnGuildProfile(const std::optional<GuildProfileData>& profile);
  void OnGuildPlayers(const std::optional<GuildPlayers>& players);
  // A delivery after the player has left the guild is dropped.
  static bool InGuild();

  QObject* owner_;
  DatabaseListeners::GuildListeners guild_;
  QString lastSubscribedGuildId;
  bool isFecthMessageStartFirstTime = false;
  bool isFecthAuditLogStartFirstTime = false;
  bool isGuildsPlayersListenersInitialized = false;
  bool isLastMessageListenerForGuildChatInitialized = false;
  bool isLastMessageListenerForGuildChatListenFirstTime = false;
  bool isLastAuditLogListenerForGuildChatInitialized = false;
  bool isLastAuditLogListenerForGuildChatListenFirstTime = false;
  bool isPinnedMessageListenerForGuildChatInitialized = false;
  bool isGuildRequestListenersInitialized = false;
  bool isGuildMissionsProgressListenersInitialized = false;
  int guildRequestsLimit = DatabaseListeners::GuildRequestsPageSize;
  bool isLoadingMoreGuildRequests = false;
  bool hasMoreGuildRequests_ = false;
};
