#pragma once

#include <map>

#include "backend/database_subscription.h"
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

  // Where the guild chain delivers: what is done with each record belongs to the guild feature,
  // which hands these in.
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

  // The guild's chain of reads, which the guild feature keeps and installs here. Its
  // subscriptions are held in the hub like every other; the hub's guild calls below go to it, and
  // do nothing while none is installed, when nothing of a guild can be followed.
  class GuildChain {
   public:
    virtual void Subscribe(GuildListeners listeners) = 0;
    virtual void Unsubscribe() = 0;
    virtual const QString& GuildId() const = 0;  // Empty when none is followed.
    virtual void LoadMoreRequests() = 0;
    virtual bool HasMoreRequests() const = 0;
    virtual int RequestsLimit() const = 0;
    virtual void SetChatFetchStarted() = 0;
    virtual void SetAuditLogFetchStarted() = 0;

   protected:
    ~GuildChain() = default;
  };
  // Null uninstalls it.
  void InstallGuildChain(GuildChain* chain) { guildChain_ = chain; }

  // Follows the player's guild, as `ProfileStats.GuildId` names it: its profile; once that has
  // come, its members; once they have come, its chat's newest and pinned message and its missions,
  // and for the leader its join requests and newest audit entry. A chain that runs already ends
  // first, even for the same guild.
  void SubscribeGuildListeners(GuildListeners listeners);
  void UnSubscribeGuildListeners();
  bool FollowsGuild() const { return !SubscribedGuildId().isEmpty(); }
  const QString& SubscribedGuildId() const;

  // The join requests are followed in a window of the first `GuildRequestsLimit()`, which grows.
  static constexpr int GuildRequestsPageSize = 10;
  void LoadMoreGuildRequests();
  bool HasMoreGuildRequests() const { return guildChain_ && guildChain_->HasMoreRequests(); }
  int GuildRequestsLimit() const;

  // The guild chat's and the audit log's newest entries are passed on only once their screens
  // have begun their first fetch, which holds what the first delivery brings.
  void SetGuildChatFetchStarted();
  void SetAuditLogFetchStarted();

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

  GuildChain* guildChain_ = nullptr;
};
