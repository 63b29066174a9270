#pragma once

#include <map>

#include "backend/database/database_subscription.h"
#include "base/social/chat_records.h"
#include "base/social/guild_records.h"
#include "engine/callback.h"
#include "engine/instance.h"
#include "engine/scenes.h"

// Holds every live database read, under a name, so that a feature asks here whether it follows a
// location rather than keeping a flag or a listener of its own, and so that leaving the menu ends
// the menu's at once. It lasts for the whole run.
class DatabaseListeners : public Component, public SingletonPersistant<DatabaseListeners> {
  Q_OBJECT

 public:
  // How long a read is held: the menu's end when the menu is left, for the sign-in or a match;
  // the player's own records (the stats that a match's fee and prize change, the catalogue's
  // stamp) are followed through the match too, and end when the game goes back to the sign-in.
  enum class Lasts { WhileInMenu, WhileSignedIn };

  // Keeps the subscription under a name, in place of any earlier one of that name, until it is
  // unsubscribed, it ends by itself or its time is over.
  void Hold(const QString& name, DatabaseSubscription subscription,
            Lasts lasts = Lasts::WhileInMenu);
  bool IsSubscribed(const QString& name) const;
  void Unsubscribe(const QString& name);

  // Follows the public chat's newest message, for as long as the menu lasts. A node that holds no
  // message yet delivers nothing.
  void SubscribeLastMessageListenerForPublicChat(Callback<const NewThreadMessage&> onComplete,
                                                 VoidCallback onFailed = {});
  void UnsubscribeLastMessageListenerForPublicChat();

  // Where the guild chain delivers. The chain is the hub's; what is done with each record belongs
  // to the guild feature above, which hands these in.
  struct GuildListeners {
    Callback<const GuildProfileData&> onProfile;  // Every live profile.
    VoidCallback onProfileFailed;
    Callback<const GuildPlayers&> onMembers;
    // Null when none are pending, or when the read failed.
    Callback<const GuildRequests*> onRequests;
    // Asked after the first members have come, before the chat is followed.
    VoidCallback onLevelCheck;
    Callback<const NewThreadMessage&> onCompleteLastMessage;
    Callback<const NewThreadMessage*> onCompletePinnedMessage;  // Null: nothing is pinned.
    Callback<const AuditLogData&> onCompleteLastAuditLog;
    Callback<const GuildMissionsProgress*> onCompleteGuildMissionsProgress;
    VoidCallback onEnded;  // The chain ended: the guild's data is stale.
  };

  // Follows the player's guild, as `ProfileStats.GuildId` names it: its profile; once that has
  // come, its members; once they have come, its chat's newest and pinned message and its missions,
  // and for the leader its join requests and newest audit entry. A chain that runs already ends
  // first, even for the same guild.
  void SubscribeGuildListeners(GuildListeners listeners);
  void UnSubscribeGuildListeners();
  bool FollowsGuild() const { return !lastSubscribedGuildId.isEmpty(); }
  const QString& SubscribedGuildId() const { return lastSubscribedGuildId; }

  // The join requests are followed in a window of the first `guildRequestsLimit`, which grows.
  static constexpr int GuildRequestsPageSize = 10;
  void LoadMoreGuildRequests();
  bool HasMoreGuildRequests() const { return hasMoreGuildRequests_; }
  int GuildRequestsLimit() const { return guildRequestsLimit; }

  // The guild chat's and the audit log's newest entries are passed on only once their screens
  // have begun their first fetch, which holds what the first delivery brings.
  void SetGuildChatFetchStarted() { isFecthMessageStartFirstTime = true; }
  void SetAuditLogFetchStarted() { isFecthAuditLogStartFirstTime = true; }

  // The player's "Notifications" node: guild invitations, requests and notices. Null while the
  // node is absent.
  void SubscribeNotificationsListener(Callback<const Notifications*> onComplete);
  void UnsubscribeNotificationsListener();

  // The guild's, then the public chat's, then the notifications'.
  void UnsubscribeAll();

 private:
  void OnCreate() override;
  void OnSceneLoaded(SceneId scene);

  struct Held {
    DatabaseSubscription subscription;
    Lasts lasts;
  };
  std::map<QString, Held> held_;

  QString GuildNode(const QString& folder) const;
  template <class T>
  void FollowGuildNode(const QString& location, Callback<const std::optional<T>&> onChanged);
  void OnGuildProfile(const std::optional<GuildProfileData>& profile);
  void OnGuildPlayers(const std::optional<GuildPlayers>& players);
  void SubscribeGuildRequests();
  void OnGuildRequestsLoaded(const GuildRequests* newData);
  void OnGuildRequestsFailed(const QString& error);
  // A delivery after the player has left the guild is dropped.
  static bool InGuild();

  GuildListeners guild_;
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
  int guildRequestsLimit = GuildRequestsPageSize;
  bool isLoadingMoreGuildRequests = false;
  bool hasMoreGuildRequests_ = false;
};
