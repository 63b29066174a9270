#pragma once

#include <map>

#include "backend/database/database_subscription.h"
#include "base/social/chat_records.h"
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
  // TODO(guilds): SubscribeGuildListeners, its chain of the guild's profile, members, join
  // requests (LoadMoreGuildRequests, HasMoreGuildRequests), newest audit entry, last and pinned
  // message and missions, and UnSubscribeGuildListeners.
  // TODO(guilds): SubscribeNotificationsListener on the player's "Notifications" node, for the
  // guilds' invitations and notices in the notification centre.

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
};
