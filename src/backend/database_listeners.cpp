#include "backend/database_listeners.h"

#include "backend/firebase_database_client.h"
#include "framework/library/vl_debug_logger.h"

namespace {

const QString kPublicLastMessage = "Chat-Threads/Messages_V3/public_chat/LastMessage";

const VlDebugLogger HubLogger("[DatabaseListeners]");

}  // namespace

void DatabaseListeners::OnCreate() {
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) { OnSceneLoaded(scene); });
}

void DatabaseListeners::Hold(const QString& name, DatabaseSubscription subscription, Lasts lasts) {
  held_.insert_or_assign(name, Held{std::move(subscription), lasts});
}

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

void DatabaseListeners::UnsubscribeAll() {
  // TODO(guilds): UnSubscribeGuildListeners, which also clears the guild's data in GameStatics.
  std::erase_if(held_, [](const auto& held) { return held.second.lasts == Lasts::WhileInMenu; });
}

// The menu subscribes again to what its screens need when it opens.
void DatabaseListeners::OnSceneLoaded(SceneId scene) {
  if (scene == SceneId::SignIn) return held_.clear();
  if (scene != SceneId::Match) return;
  UnsubscribeAll();
}
