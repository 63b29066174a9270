/*
 * Follows the database nodes of the player's guild in stages, each stage started by a delivery of
 * the one before. Subscribe opens the profile node, the first profile opens the members node, and
 * a members delivery opens the chat, missions and leader nodes. A flag per node keeps repeated
 * deliveries from following it twice, and Unsubscribe lowers the flags so that the next guild
 * starts afresh. The node paths are built from lastSubscribedGuildId, so it must be set before a
 * node is followed and cleared only after the paths to end are built.
 */
#include "social/guilds/guild_reads.h"

#include <algorithm>

#include "backend/firebase_database_client.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "framework/library/vl_debug_logger.h"

namespace {

QString PlayersGuildId() {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  return profile ? profile->ProfileStats.GuildId : QString();
}

bool IsGuildLeader() {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  return profile && profile->ProfileStats.IsGuildLeader();
}

DatabaseListeners& Hub() { return *DatabaseListeners::Instance(); }

// The chain's reads are the hub's, and it says so.
const VlDebugLogger Logger("[DatabaseListeners]");

}  // namespace

void GuildReads::Install() { Hub().InstallGuildChain(this); }

// The hub may be gone by now, and then there is nothing to detach from.
void GuildReads::Uninstall() {
  if (DatabaseListeners* hub = DatabaseListeners::InstanceIfAny()) hub->InstallGuildChain(nullptr);
}

bool GuildReads::InGuild() { return !PlayersGuildId().isEmpty(); }

QString GuildReads::GuildNode(const QString& folder) const {
  return folder + lastSubscribedGuildId;
}

// The location is also the key under which the hub holds the subscription, so Unsubscribe must
// build the same string to end it. A failure here is logged and not passed to the listeners.
template <class T>
void GuildReads::FollowGuildNode(const QString& location,
                                 Callback<const std::optional<T>&> onChanged) {
  const auto onError = [location](const QString& error) {
    Logger.LogError(location + ": " + error);
  };
  Hub().Hold(location,
             FirebaseDatabaseClient::Subscribe<T>({location}, onChanged, {owner_, onError}));
}

void GuildReads::Subscribe(DatabaseListeners::GuildListeners listeners) {
  // The listeners are kept even for a player without a guild, though nothing is followed then.
  guild_ = std::move(listeners);
  const QString guildId = PlayersGuildId();
  if (guildId.isEmpty()) return;
  // This must come before the new id is stored: Unsubscribe builds its paths from the old id and
  // then clears it.
  if (!lastSubscribedGuildId.isEmpty()) Unsubscribe();
  lastSubscribedGuildId = guildId;
  const QString location = GuildNode("Guilds/GuildsProfiles/");
  const auto onChanged = [this](const std::optional<GuildProfileData>& profile) {
    OnGuildProfile(profile);
  };
  // A failed profile is told to the listeners as well as logged, since the later stages wait for a
  // profile.
  const auto onError = [this](const QString& error) {
    Logger.LogError("The guild's profile: " + error);
    guild_.onProfileFailed();
  };
  Hub().Hold(location, FirebaseDatabaseClient::Subscribe<GuildProfileData>(
                           {location}, {owner_, onChanged}, {owner_, onError}));
}

void GuildReads::OnGuildProfile(const std::optional<GuildProfileData>& profile) {
  if (!profile || !InGuild()) return;
  guild_.onProfile(*profile);
  // The profile is passed on at each delivery, but the members node is followed only at the first.
  // The flag goes up before the call, so a delivery that comes during it would not follow the node
  // again.
  if (std::exchange(isGuildsPlayersListenersInitialized, true)) return;
  FollowGuildNode<GuildPlayers>(
      GuildNode("Guilds/GuildsPlayers/"),
      {owner_, [this](const std::optional<GuildPlayers>& players) { OnGuildPlayers(players); }});
}

void GuildReads::OnGuildPlayers(const std::optional<GuildPlayers>& players) {
  if (!players || !InGuild()) return;
  // The role is tested first, so the flag stays down for a member who is not the leader.
  guild_.onMembers(*players);
  // A player who becomes the leader later gets these at the next delivery.
  if (IsGuildLeader() && !std::exchange(isGuildRequestListenersInitialized, true)) {
    SubscribeGuildRequests();
  }
  if (IsGuildLeader() && !std::exchange(isLastAuditLogListenerForGuildChatInitialized, true)) {
    FollowGuildNode<AuditLogData>(
        GuildNode("Guilds/AuditLog/") + "/LastAuditLog",
        {owner_, [this](const std::optional<AuditLogData>& entry) {
           if (!InGuild()) return;
           // The exchange stands on the left so that it runs at each delivery. The first finds
           // false and is dropped, even if it holds no entry; the second finds true and passes if
           // the log's fetch has started by then.
           const bool pass =
               std::exchange(isLastAuditLogListenerForGuildChatListenFirstTime, true) &&
               isFecthAuditLogStartFirstTime;
           if (pass && entry) guild_.onCompleteLastAuditLog(*entry);
         }});
  }
  const QString chat = GuildNode("Chat-Threads/Messages_V3/");
  if (!std::exchange(isLastMessageListenerForGuildChatInitialized, true)) {
    // Under the flag, the level check is asked for once per followed guild and not at each change
    // of the members.
    guild_.onLevelCheck();
    // What comes at once is in the chat's first page already, so only later messages pass.
    FollowGuildNode<NewThreadMessage>(
        chat + "/LastMessage", {owner_, [this](const std::optional<NewThreadMessage>& message) {
                                  if (!InGuild()) return;
                                  // As with the audit entry, the first delivery only raises the
                                  // flag, and later ones pass once the chat's fetch has started.
                                  const bool pass =
                                      std::exchange(
                                          isLastMessageListenerForGuildChatListenFirstTime, true) &&
                                      isFecthMessageStartFirstTime;
                                  if (pass && message) guild_.onCompleteLastMessage(*message);
                                }});
  }
  if (!std::exchange(isPinnedMessageListenerForGuildChatInitialized, true)) {
    FollowGuildNode<NewThreadMessage>(
        chat + "/PinnedMessage", {owner_, [this](const std::optional<NewThreadMessage>& message) {
                                    if (!InGuild()) return;
                                    // Null tells the listener that no message is pinned, so an
                                    // empty delivery is passed on here. The pointer is good only
                                    // during the call.
                                    guild_.onCompletePinnedMessage(message ? &*message : nullptr);
                                  }});
  }
  if (!std::exchange(isGuildMissionsProgressListenersInitialized, true)) {
    FollowGuildNode<GuildMissionsProgress>(
        GuildNode("Guilds/Missions/"),
        {owner_, [this](const std::optional<GuildMissionsProgress>& progress) {
           if (!InGuild()) return;
           guild_.onCompleteGuildMissionsProgress(progress ? &*progress : nullptr);
         }});
  }
}

// Reads one window from the start of the node, as long as the current limit, so a larger limit
// brings the earlier requests again along with the new ones.
void GuildReads::SubscribeGuildRequests() {
  const QString location = GuildNode("Guilds/RequestsV2/");
  const auto onLoaded = [this](const std::vector<GuildRequestData>& window) {
    std::vector<GuildRequestData> sorted = window;
    // Oldest first; requests with the same time keep the order in which they came.
    std::ranges::stable_sort(sorted, {}, &GuildRequestData::RequestTime);
    // A full window means that there may be more. With a limit of 20, 20 requests say yes and 19
    // say no; if exactly 20 exist, the next, larger window comes back short and ends the paging.
    hasMoreGuildRequests_ = static_cast<int>(sorted.size()) >= guildRequestsLimit;
    if (sorted.empty()) return OnGuildRequestsLoaded(nullptr);
    const GuildRequests requests{std::move(sorted)};
    OnGuildRequestsLoaded(&requests);
  };
  const auto onError = [this](const QString& error) { OnGuildRequestsFailed(error); };
  Hub().Hold(location, FirebaseDatabaseClient::GetListFromLocationLimited<GuildRequestData>(
                           location, guildRequestsLimit, {owner_, onLoaded}, {owner_, onError}));
}

void GuildReads::OnGuildRequestsLoaded(const GuildRequests* newData) {
  // Lowered before the guild is checked, so a dropped delivery doesn't block later paging.
  isLoadingMoreGuildRequests = false;
  if (!InGuild()) return;
  guild_.onRequests(newData);
}

void GuildReads::OnGuildRequestsFailed(const QString& error) {
  isLoadingMoreGuildRequests = false;
  // The listeners get null, just as for an empty list.
  guild_.onRequests(nullptr);
  Logger.LogError("The guild's requests: " + error);
}

// One larger window at a time: a call while one is loading does nothing, so fast scrolling raises
// the limit by a single page.
void GuildReads::LoadMoreRequests() {
  if (!hasMoreGuildRequests_ || isLoadingMoreGuildRequests || lastSubscribedGuildId.isEmpty()) {
    return;
  }
  isLoadingMoreGuildRequests = true;
  guildRequestsLimit += DatabaseListeners::GuildRequestsPageSize;
  SubscribeGuildRequests();
}

void GuildReads::Unsubscribe() {
  const QString chat = GuildNode("Chat-Threads/Messages_V3/");
  // Built while the guild's id is still set, since GuildNode appends it.
  const QStringList nodes = {chat + "/PinnedMessage",
                             chat + "/LastMessage",
                             GuildNode("Guilds/GuildsProfiles/"),
                             GuildNode("Guilds/GuildsPlayers/"),
                             GuildNode("Guilds/RequestsV2/"),
                             GuildNode("Guilds/Missions/"),
                             GuildNode("Guilds/AuditLog/") + "/LastAuditLog"};
  guildRequestsLimit = DatabaseListeners::GuildRequestsPageSize;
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
  // Without an id these paths would name the folders and not a guild's nodes.
  if (!lastSubscribedGuildId.isEmpty()) {
    for (const QString& node : nodes) Hub().Unsubscribe(node);
  }
  lastSubscribedGuildId.clear();
  // Called last, so a listener that asks for GuildId already gets an empty one.
  guild_.onEnded();
}
