#include "backend/database_listeners.h"

void DatabaseListeners::OnCreate() {
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) { OnSceneLoaded(scene); });
}

void DatabaseListeners::Hold(const QString& name, DatabaseSubscription subscription) {
  held_[name] = std::move(subscription);
}

bool DatabaseListeners::IsSubscribed(const QString& name) const {
  const auto found = held_.find(name);
  return found != held_.end() && found->second.IsLive();
}

void DatabaseListeners::Unsubscribe(const QString& name) { held_.erase(name); }

void DatabaseListeners::UnsubscribeAll() {
  // TODO(guilds): UnSubscribeGuildListeners, which also clears the guild's data in GameStatics.
  held_.clear();
}

// The menu subscribes again to what its screens need when it opens.
void DatabaseListeners::OnSceneLoaded(SceneId scene) {
  if (scene == SceneId::SignIn || scene == SceneId::Match) UnsubscribeAll();
}
