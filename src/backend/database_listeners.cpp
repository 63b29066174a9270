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

QString GuildId() {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  return profile ? profile->ProfileStats.GuildId : QString();
}

bool IsGuildLeader() {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  return profile && profile->ProfileStats.IsGuildLeader();
}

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

bool DatabaseListeners::InGuild() { return !GuildId().isEmpty(); }

QString DatabaseListeners::GuildNode(const QString& folder) const {
  return folder + lastSubscribedGuildId;
}

template <class T>
void DatabaseListeners::FollowGuildNode(const QString& location,
                                        Callback<const std::optional<T>&> onChanged) {
  const auto onError = [location](const QString& error) {
    HubLogger.LogError(location + ": " + error);
  };
  Hold(location, FirebaseDatabaseClient::Subscribe<T>({location}, onChanged, {this, onError}));
}

void DatabaseListeners::SubscribeGuildListeners(GuildListeners listeners) {
  guild_ = std::move(listeners);
  const QString guildId = GuildId();
  if (guildId.isEmpty()) return;
  if (!lastSubscribedGuildId.isEmpty()) UnSubscribeGuildListeners();
  lastSubscribedGuildId = guildId;
  const QString location = GuildNode("Guilds/GuildsProfiles/");
  const auto onChanged = [this](const std::optional<GuildProfileData>& profile) {
    OnGuildProfile(profile);
  };
  const auto onError = [this](const QString& error) {
    HubLogger.LogError("The guild's profile: " + error);
    guild_.onProfileFailed();
  };
  Hold(location, FirebaseDatabaseClient::Subscribe<GuildProfileData>({location}, {this, onChanged},
                                                                     {this, onError}));
}

void DatabaseListeners::OnGuildProfile(const std::optional<GuildProfileData>& profile) {
  if (!profile || !InGuild()) return;
  guild_.onProfile(*profile);
  if (std::exchange(isGuildsPlayersListenersInitialized, true)) return;
  FollowGuildNode<GuildPlayers>(
      GuildNode("Guilds/GuildsPlayers/"),
      {this, [this](const std::optional<GuildPlayers>& players) { OnGuildPlayers(players); }});
}

void DatabaseListeners::OnGuildPlayers(const std::optional<GuildPlayers>& players) {
  if (!players || !InGuild()) return;
  guild_.onMembers(*players);
  // A player who becomes the leader later gets these at the next delivery.
  if (IsGuildLeader() && !std::exchange(isGuildRequestListenersInitialized, true)) {
    SubscribeGuildRequests();
  }
  if (IsGuildLeader() && !std::exchange(isLastAuditLogListenerForGuildChatInitialized, true)) {
    FollowGuildNode<AuditLogData>(
        GuildNode("Guilds/AuditLog/") + "/LastAuditLog",
        {this, [this](const std::optional<AuditLogData>& entry) {
           if (!InGuild()) return;
           const bool pass =
               std::exchange(isLastAuditLogListenerForGuildChatListenFirstTime, true) &&
               isFecthAuditLogStartFirstTime;
           if (pass && entry) guild_.onCompleteLastAuditLog(*entry);
         }});
  }
  const QString chat = GuildNode("Chat-Threads/Messages_V3/");
  if (!std::exchange(isLastMessageListenerForGuildChatInitialized, true)) {
    guild_.onLevelCheck();
    // What comes at once is in the chat's first page already, so only later messages pass.
    FollowGuildNode<NewThreadMessage>(
        chat + "/LastMessage", {this, [this](const std::optional<NewThreadMessage>& message) {
                                  if (!InGuild()) return;
                                  const bool pass =
                                      std::exchange(
                                          isLastMessageListenerForGuildChatListenFirstTime, true) &&
                                      isFecthMessageStartFirstTime;
                                  if (pass && message) guild_.onCompleteLastMessage(*message);
                                }});
  }
  if (!std::exchange(isPinnedMessageListenerForGuildChatInitialized, true)) {
    FollowGuildNode<NewThreadMessage>(
        chat + "/PinnedMessage", {this, [this](const std::optional<NewThreadMessage>& message) {
                                    if (!InGuild()) return;
                                    guild_.onCompletePinnedMessage(message ? &*message : nullptr);
                                  }});
  }
  if (!std::exchange(isGuildMissionsProgressListenersInitialized, true)) {
    FollowGuildNode<GuildMissionsProgress>(
        GuildNode("Guilds/Missions/"),
        {this, [this](const std::optional<GuildMissionsProgress>& progress) {
           if (!InGuild()) return;
           guild_.onCompleteGuildMissionsProgress(progress ? &*progress : nullptr);
         }});
  }
}

void DatabaseListeners::SubscribeGuildRequests() {
  const QString location = GuildNode("Guilds/RequestsV2/");
  const auto onLoaded = [this](const std::vector<GuildRequestData>& window) {
    std::vector<GuildRequestData> sorted = window;
    std::ranges::stable_sort(sorted, {}, &GuildRequestData::RequestTime);
    hasMoreGuildRequests_ = static_cast<int>(sorted.size()) >= guildRequestsLimit;
    if (sorted.empty()) return OnGuildRequestsLoaded(nullptr);
    const GuildRequests requests{std::move(sorted)};
    OnGuildRequestsLoaded(&requests);
  };
  const auto onError = [this](const QString& error) { OnGuildRequestsFailed(error); };
  Hold(location, FirebaseDatabaseClient::GetListFromLocationLimited<GuildRequestData>(
                     location, guildRequestsLimit, {this, onLoaded}, {this, onError}));
}

void DatabaseListeners::OnGuildRequestsLoaded(const GuildRequests* newData) {
  isLoadingMoreGuildRequests = false;
  if (!InGuild()) return;
  guild_.onRequests(newData);
}

void DatabaseListeners::OnGuildRequestsFailed(const QString& error) {
  isLoadingMoreGuildRequests = false;
  guild_.onRequests(nullptr);
  HubLogger.LogError("The guild's requests: " + error);
}

void DatabaseListeners::LoadMoreGuildRequests() {
  if (!hasMoreGuildRequests_ || isLoadingMoreGuildRequests || lastSubscribedGuildId.isEmpty()) {
    return;
  }
  isLoadingMoreGuildRequests = true;
  guildRequestsLimit += GuildRequestsPageSize;
  SubscribeGuildRequests();
}

void DatabaseListeners::UnSubscribeGuildListeners() {
  const QString chat = GuildNode("Chat-Threads/Messages_V3/");
  const QStringList nodes = {chat + "/PinnedMessage",
                             chat + "/LastMessage",
                             GuildNode("Guilds/GuildsProfiles/"),
                             GuildNode("Guilds/GuildsPlayers/"),
                             GuildNode("Guilds/RequestsV2/"),
                             GuildNode("Guilds/Missions/"),
                             GuildNode("Guilds/AuditLog/") + "/LastAuditLog"};
  guildRequestsLimit = GuildRequestsPageSize;
  for (bool* flag :
       {&isFecthMessageStartFirstTime, &isFecthAuditLogStartFirstTime,
        &isGuildsPlayersListenersInitialized, &isLastMessageListenerForGuildChatInitialized,
        &isLastMessageListenerForGuildChatListenFirstTime,
        &isLastAuditLogListenerForGuildChatInitialized,
        &isLastAuditLogListenerForGuildChatListenFirstTime,
        &isPinnedMessageListenerForGuildChatInitialized, &isGuildRequestListenersInitialized,
        &isGuildMissionsProgressListenersInitialized, &isLoadingMoreGuildRequests,
        &hasMoreGuildRequests_}) {
    *flag = false;
  }
  if (!lastSubscribedGuildId.isEmpty()) {
    for (const QString& node : nodes) Unsubscribe(node);
  }
  lastSubscribedGuildId.clear();
  guild_.onEnded();
}

void DatabaseListeners::SubscribeNotificationsListener(Callback<const Notifications*> onComplete) {
  const auto onChanged = [onComplete](const std::optional<Notifications>& notifications) {
    onComplete(notifications ? &*notifications : nullptr);
  };
  const auto onError = [](const QString& error) {
    HubLogger.LogError("The notifications: " + error);
  };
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
  if (scene != SceneId::SignIn && scene != SceneId::Match) return;
  UnsubscribeAll();
  if (scene == SceneId::SignIn) held_.clear();
}
