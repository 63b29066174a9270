/*
 * Keeps live reads in one map by name and drops them when their time is over. A subscription made
 * by the database client goes into `Hold`, while its updates go to the feature's own callback; the
 * hub only unwraps absent records and logs errors on the way. Guild calls are handed to the
 * installed chain. `OnCreate` must run before the first scene change that matters, because
 * `OnSceneLoaded` is what ends the reads of a menu or a sign-in that is left.
 */
#include "backend/database_listeners.h"

#include <algorithm>

#include "backend/firebase_auth_client.h"
#include "backend/firebase_database_client.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "framework/library/vl_debug_logger.h"

namespace {

const QString kPublicLastMessage = "Chat-Threads/Messages_V3/public_chat/LastMessage";
const QString kNotifications = "Notifications";

const VlDebugLogger HubLogger("[DatabaseListeners]");

}  // namespace

void DatabaseListeners::OnCreate() {
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) { OnSceneLoaded(scene); });
}

void DatabaseListeners::Hold(const QString& name, DatabaseSubscription subscription, Lasts lasts) {
  held_.insert_or_assign(name, Held{std::move(subscription), lasts});
}

// A read that ended by itself leaves its entry in the map, so finding the name is not enough.
bool DatabaseListeners::IsSubscribed(const QString& name) const {
  const auto found = held_.find(name);
  return found != held_.end() && found->second.subscription.IsLive();
}

void DatabaseListeners::Unsubscribe(const QString& name) { held_.erase(name); }

void DatabaseListeners::SubscribeLastMessageListenerForPublicChat(
    Callback<const NewThreadMessage&> onComplete, VoidCallback onFailed) {
  const auto onChanged = [onComplete](const std::optional<NewThreadMessage>& message) {
    if (message) onComplete(*message);
  };
  const auto onError = [onFailed](const QString& error) {
    HubLogger.LogError(error);
    onFailed();
  };
  Hold(kPublicLastMessage,
       FirebaseDatabaseClient::Subscribe<NewThreadMessage>(
           {kPublicLastMessage}, {onComplete.owner(), onChanged}, {this, onError}));
}

void DatabaseListeners::UnsubscribeLastMessageListenerForPublicChat() {
  Unsubscribe(kPublicLastMessage);
}

void DatabaseListeners::SubscribeGuildListeners(GuildListeners listeners) {
  if (guildChain_) guildChain_->Subscribe(std::move(listeners));
}

void DatabaseListeners::UnSubscribeGuildListeners() {
  if (guildChain_) guildChain_->Unsubscribe();
}

// Returns a reference, so the empty id needs a static that outlives the call.
const QString& DatabaseListeners::SubscribedGuildId() const {
  static const QString none;
  return guildChain_ ? guildChain_->GuildId() : none;
}

void DatabaseListeners::LoadMoreGuildRequests() {
  if (guildChain_) guildChain_->LoadMoreRequests();
}

int DatabaseListeners::GuildRequestsLimit() const {
  return guildChain_ ? guildChain_->RequestsLimit() : GuildRequestsPageSize;
}

void DatabaseListeners::SetGuildChatFetchStarted() {
  if (guildChain_) guildChain_->SetChatFetchStarted();
}

void DatabaseListeners::SetAuditLogFetchStarted() {
  if (guildChain_) guildChain_->SetAuditLogFetchStarted();
}

void DatabaseListeners::SubscribeNotificationsListener(Callback<const Notifications*> onComplete) {
  // The pointer aims at the record decoded for this delivery, so a receiver that wants to keep the
  // notifications must copy them.
  const auto onChanged = [onComplete](const std::optional<Notifications>& notifications) {
    onComplete(notifications ? &*notifications : nullptr);
  };
  const auto onError = [](const QString& error) {
    HubLogger.LogError("The notifications: " + error);
  };
  // The location depends on the signed-in player but the name does not, so a subscription for
  // another player takes the place of the earlier one.
  const QString location = FirebaseAuthClient::SignedInDataPath() + kNotifications;
  Hold(kNotifications, FirebaseDatabaseClient::Subscribe<Notifications>(
                           {location}, {onComplete.owner(), onChanged}, {this, onError}));
}

void DatabaseListeners::UnsubscribeNotificationsListener() { Unsubscribe(kNotifications); }

void DatabaseListeners::UnsubscribeAll() {
  UnSubscribeGuildListeners();
  UnsubscribeLastMessageListenerForPublicChat();
  UnsubscribeNotificationsListener();
  std::erase_if(held_, [](const auto& held) { return held.second.lasts == Lasts::WhileInMenu; });
}

// The menu subscribes again to what its screens need when it opens.
void DatabaseListeners::OnSceneLoaded(SceneId scene) {
  // Loading a match drops the `WhileInMenu` reads and keeps the `WhileSignedIn` ones; loading the
  // sign-in drops both. Any other scene changes nothing.
  if (scene != SceneId::SignIn && scene != SceneId::Match) return;
  UnsubscribeAll();
  if (scene == SceneId::SignIn) held_.clear();
}
