/*
 * Carries out the guild operations: creating, editing, joining and leaving guilds, managing
 * members and messages, and fetching lists. Most methods build a CloudCall and pass it to one of
 * the two Send helpers, which set the path, add the game version as the last field and start the
 * request. The longer helper also installs a failure handler that looks the status up in a table
 * of refusals and shows the player a translated message. Success handlers often log an analytics
 * event besides calling onComplete. GetGuildProfileData is the exception, as it reads the Firebase
 * database directly.
 */
#include "app/game_statics.h"
#include "app/online_manager.h"
#include "backend/firebase_database_client.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "base/social/chat_records.h"
#include "base/social/guild_records.h"
#include "cloud/calls/cloud_call.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"

namespace {

constexpr auto kDone = "successfully";

// The message key of each status. The same status means different things in different calls.
using Refusals = std::map<int, const char*>;
const Refusals kLeaderOnly = {{212, "Not-Allowed"}};

// A status that is not in the table shows nothing. That covers status 0, which stands for failures
// without a server status, so a lost connection brings up no message here.
void ShowRefusal(const Refusals& refusals, int status) {
  const auto refusal = refusals.find(status);
  if (refusal == refusals.end()) return;
  FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get(refusal->second));
}

// For calls that have set their own failure handler, or need none. The call is taken by value, so
// a builder chain or a named call can be passed, and the changes made here stay in the copy.
void Send(CloudCall call) { call.WithoutFinalSlash().GameVersion().Send(); }

// Replaces any failure handler already set on the call, so a call with its own OnFailure must use
// the shorter overload. The table is captured by value because the answer comes after this
// function has returned. The message is shown before onFailed runs.
void Send(CloudCall call, VoidCallback onFailed, const Refusals& refusals = {}) {
  Send(call.OnFailure([=](const CloudCall::Failure& failure) {
    ShowRefusal(refusals, failure.status);
    onFailed();
  }));
}

// Returns a copy. Without a local profile the result is a default one, and the calls still go out
// with whatever name and avatar it holds.
UserMiniProfile Me() {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  return profile ? profile->ProfileData.MiniProfile : UserMiniProfile();
}

// The leader's call about a member, whose fields begin with `role`.
CloudCall MemberCall(const QString& name, const QString& role, const QString& guildId,
                     const QString& memberName, const QString& avatarUrl, const QString& memberId) {
  // The role becomes the prefix of three field names: "kicked" gives kickedPlayerName,
  // kickedPlayerAvatarUrl and kickedPlayerId. The server expects these exact names, so the role is
  // part of the request and not just a label.
  return CloudCall(name)
      .Field("guildId", guildId)
      .Field(role + "PlayerName", memberName)
      .Field(role + "PlayerAvatarUrl", avatarUrl)
      .Field(role + "PlayerId", memberId)
      .Field("auditerName", Me().DisplayName);
}

void LogJoined(const QString& guildId) {
  OnlineManager::LogEvent("Joined_Guild", {{"GuildID", guildId}});
}

// Shared by both ways of answering: a player answering an invitation and a guild answering a
// request. A rejection also counts as a successful call, so the join is logged only if `accepted`
// is set.
std::function<void()> OnAnswered(const QString& guildId, bool accepted, VoidCallback onComplete) {
  return [=] {
    onComplete();
    if (accepted) LogJoined(guildId);
  };
}

}  // namespace

void PelmoraCloudMethods::CreateGuild(const QString& guildName, const QString& guildDescription,
                                      const QString& guildPrivacy,
                                      GuildProfileDataCallback onComplete, VoidCallback onFailed) {
  const auto onCreated = [=](const GuildProfileData& guild) {
    onComplete(guild);
    // Privacy and id come from the server's record, since the id is not known until the guild
    // exists.
    OnlineManager::LogEvent("Created_Guild",
                            {{"Privacy", guild.GuildPrivacy}, {"GuildID", guild.Id}});
  };
  Send(CloudCall("CreateGuild")
           .Field("guildName", guildName)
           .Field("guildDescription", guildDescription)
           .Field("guildPrivacy", guildPrivacy)
           .Field("playerAvatarUrl", Me().AvatarUrl)
           .Field("playerName", Me().DisplayName)
           .OnRecord<GuildProfileData>(200, kDone, onCreated),
       onFailed, {{211, "Already-In-Guild"}, {215, "Not-Enough-Gems"}});
}

void PelmoraCloudMethods::UpdateGuildData(const QString& guildId, const QString& guildName,
                                          bool isEmbtyDescription, const QString& guildDescription,
                                          const QString& guildPrivacy, const QString& avatarUrl,
                                          GuildProfileDataCallback onComplete,
                                          VoidCallback onFailed) {
  // Only guildId and the player's own name and avatar are sent in every case. Each other field is
  // left out when it has no new value, so that an empty argument is not sent as a change.
  CloudCall call("UpdateGuildData");
  call.Field("guildId", guildId)
      .Field("playerAvatarUrl", Me().AvatarUrl)
      .Field("playerName", Me().DisplayName)
      .FieldIfAny("guildName", guildName);
  // An empty description is ambiguous, and the flag settles it. With "" and the flag set, the
  // field is sent empty; with "" and the flag clear, it is left out. A text that is not empty is
  // sent either way.
  if (isEmbtyDescription || !guildDescription.isEmpty()) {
    call.Field("guildDescription", guildDescription);
  }
  call.FieldIfAny("guildPrivacy", guildPrivacy)
      .FieldIfAny("avatarUrl", avatarUrl)
      .OnRecord<GuildProfileData>(200, kDone, onComplete);
  // Here 213 is the status for "Not-Allowed", not 212 as in kLeaderOnly, so that table cannot be
  // reused.
  Send(call, onFailed, {{213, "Not-Allowed"}});
}

void PelmoraCloudMethods::GuildInvite(const QString& guildId, const QString& playerName,
                                      const QString& invitedplayerAvatarUrl,
                                      const QString& invitedPlayerId, VoidCallback onComplete,
                                      VoidCallback onFailed) {
  // The event is logged only after onComplete has returned, and only for status 200.
  const auto onInvited = [=] {
    onComplete();
    OnlineManager::LogEvent("Invited_to_Guild",
                            {{"GuildID", guildId}, {"Invited_user_ID", invitedPlayerId}});
  };
  Send(CloudCall("GuildInvite")
           .Field("guildId", guildId)
           .Field("invitedPlayerId", invitedPlayerId)
           .Field("invitedplayerName", playerName)
           .Field("invitedplayerAvatarUrl", invitedplayerAvatarUrl)
           .On(200, kDone, onInvited),
       onFailed,
       {{209, "Player-Joining-To-Other-Guild"},
        {213, "Player-Allready-Request-To-Join"},
        {214, "Player-Invited-To-Join"}});
}

void PelmoraCloudMethods::JoinGuild(const QString& guildId, const QString& playerName,
                                    const QString& playerAvatarUrl,
                                    GuildProfileDataCallback onComplete,
                                    GuildProfileDataWithresponseCodeCallback onFailed) {
  const auto onAsked = [=](const GuildProfileData& guild) {
    onComplete(guild);
    // Any other guild has only been sent a request.
    static const QStringList kNotOpen = {"Private", "Closed", "All", "Search"};
    // The check uses the privacy in the server's record, not anything the caller passed. For a
    // "Private" guild, onComplete still runs but no join is logged.
    if (!kNotOpen.contains(guild.GuildPrivacy)) LogJoined(guild.Id);
  };
  const auto onRefused = [=](const CloudCall::Failure& failure) {
    // For these three refusals the body is read as the guild's record, so that the caller can use
    // its current data. For others, such as 210, the caller gets no guild.
    const bool bringsGuild =
        failure.status == 211 || failure.status == 212 || failure.status == 214;
    const auto guild = bringsGuild ? FromJsonText<GuildProfileData>(failure.text) : std::nullopt;
    // The pointer is null if no guild was read or the body could not be parsed, and otherwise
    // valid only during this call. Without a server status, the caller gets null and 0.
    onFailed(guild ? &*guild : nullptr, failure.status);
    // The message comes after onFailed here, the reverse of the order in the Send helper.
    ShowRefusal({{210, "Guild-No-Longer-Exist"},
                 {211, "Guild-Stop-Accept-Request"},
                 {212, "Guild-Is-Full"},
                 {214, "You-Invited-To-Join"}},
                failure.status);
  };
  // The shorter Send is needed, because the other one would replace onRefused and the caller would
  // lose the guild and the status.
  Send(CloudCall("JoinGuild")
           .Field("guildId", guildId)
           .Field("playerName", playerName)
           .Field("playerAvatarUrl", playerAvatarUrl)
           .OnRecord<GuildProfileData>(200, kDone, onAsked)
           .OnFailure(onRefused));
}

void PelmoraCloudMethods::PlayerAccept_RejectGuildInvite(const QString& guildId,
                                                         const QString& invitedPlayerName,
                                                         const QString& invitedPlayerAvatarUrl,
                                                         bool accepted, VoidCallback onComplete,
                                                         IntegerCallback onFailed) {
  const auto onRefused = [=](const CloudCall::Failure& failure) {
    ShowRefusal({{212, "Already-In-Guild"}, {214, "Guild-No-Longer-Exist"}, {215, "Guild-Is-Full"}},
                failure.status);
    // The status is passed on as it is, so a failure without one arrives as 0, not as the -1 that
    // FailWithStatus gives by default.
    onFailed(failure.status);
  };
  // The answer travels as the text "True" or "False", with a capital letter.
  Send(CloudCall("PlayerAccept_RejectGuildInvite")
           .Field("guildId", guildId)
           .Field("invitedPlayerName", invitedPlayerName)
           .Field("invitedPlayerAvatarUrl", invitedPlayerAvatarUrl)
           .Field("accepted", accepted ? "True" : "False")
           .On(200, kDone, OnAnswered(guildId, accepted, onComplete))
           .OnFailure(onRefused));
}

void PelmoraCloudMethods::Accept_RejectGuildRequest(
    const QString& guildId, const QString& invitedPlayerName, const QString& invitedPlayerAvatarUrl,
    const QString& invitedPlayerId, bool accepted, VoidCallback onComplete, VoidCallback onFailed) {
  // Unlike the player's own answer to an invitation, this one also sends invitedPlayerId, since
  // the signed-in user is not the one joining. Its statuses differ too: 212 means that the player
  // is joining another guild, not that the user already has one.
  Send(CloudCall("Accept_RejectGuildRequest")
           .Field("guildId", guildId)
           .Field("invitedPlayerName", invitedPlayerName)
           .Field("invitedPlayerAvatarUrl", invitedPlayerAvatarUrl)
           .Field("invitedPlayerId", invitedPlayerId)
           .Field("accepted", accepted ? "True" : "False")
           .On(200, kDone, OnAnswered(guildId, accepted, onComplete)),
       onFailed,
       {{211, "Not-Allowed"}, {212, "Player-Joining-To-Other-Guild"}, {215, "Guild-Is-Full"}});
}

void PelmoraCloudMethods::LeaveGuild(const QString& guildId, const QString& playerName,
                                     const QString& playerAvatarUrl, VoidCallback onComplete,
                                     VoidCallback onFailed, bool isLastMember) {
  // The events are logged and LeftGuild is raised before onComplete, so the caller's step comes
  // last. The other handlers here call onComplete first.
  const auto onLeft = [=] {
    OnlineManager::LogEvent("Left_Guild", {{"GuildID", guildId}, {"Kicked", "false"}});
    // Relies on the caller's isLastMember; the server's reply is not consulted.
    if (isLastMember) OnlineManager::LogEvent("Deleted_Guild", {{"GuildID", guildId}});
    LeftGuild.Raise();
    onComplete();
  };
  const auto onRefused = [=](const CloudCall::Failure& failure) {
    // Only a refusal with a server status resets the flag. A missing token or a request error has
    // status 0 and leaves the flag as it was.
    if (failure.status) GameStatics::IsLeaveGuildButtonClick = false;
    onFailed();
  };
  Send(CloudCall("LeaveGuild")
           .Field("guildId", guildId)
           .Field("playerName", playerName)
           .Field("playerAvatarUrl", playerAvatarUrl)
           .On(200, kDone, onLeft)
           .OnFailure(onRefused));
}

void PelmoraCloudMethods::KickFromGuild(const QString& guildId, const QString& name,
                                        const QString& avatarUrl, const QString& playerId,
                                        VoidCallback onComplete, VoidCallback onFailed) {
  const auto onKicked = [=] {
    onComplete();
    // Uses the same event as LeaveGuild; the "Kicked" value is what tells the two apart.
    OnlineManager::LogEvent("Left_Guild", {{"GuildID", guildId}, {"Kicked", "true"}});
  };
  Send(MemberCall("KickFromGuild", "kicked", guildId, name, avatarUrl, playerId)
           .On(200, kDone, onKicked),
       onFailed, kLeaderOnly);
}

void PelmoraCloudMethods::PromoteGuildPlayer(const QString& guildId, const QString& name,
                                             const QString& avatarUrl, const QString& playerId,
                                             VoidCallback onComplete, VoidCallback onFailed) {
  // NewLeaderID is the promoted member's id, taken from the argument, as the reply is not read.
  const auto onPromoted = [=] {
    onComplete();
    OnlineManager::LogEvent("Changed_Guild_Leader",
                            {{"GuildID", guildId}, {"NewLeaderID", playerId}});
  };
  Send(MemberCall("PromoteGuildPlayer", "promoted", guildId, name, avatarUrl, playerId)
           .On(200, kDone, onPromoted),
       onFailed, kLeaderOnly);
}

void PelmoraCloudMethods::MuteGuildPlayer(const QString& guildId, const QString& name,
                                          const QString& avatarUrl, const QString& playerId,
                                          VoidCallback onComplete, VoidCallback onFailed) {
  Send(MemberCall("MuteGuildPlayer", "muted", guildId, name, avatarUrl, playerId)
           .On(200, kDone, onComplete),
       onFailed, kLeaderOnly);
}

void PelmoraCloudMethods::UnmuteGuildPlayer(const QString& guildId, const QString& name,
                                            const QString& avatarUrl, const QString& playerId,
                                            VoidCallback onComplete, VoidCallback onFailed) {
  // The role is "muted" here as well, so both calls send the same field names and differ only in
  // the name of the call.
  Send(MemberCall("UnmuteGuildPlayer", "muted", guildId, name, avatarUrl, playerId)
           .On(200, kDone, onComplete),
       onFailed, kLeaderOnly);
}

void PelmoraCloudMethods::PinMessage(const QString& guildId, const NewThreadMessage& message,
                                     VoidCallback onComplete, VoidCallback onFailed) {
  // The whole message goes out as JSON text in one field, so a change to how NewThreadMessage is
  // serialized also changes this request.
  Send(CloudCall("PinMessage")
           .Field("guildId", guildId)
           .Field("message", ToJsonText(message))
           .On(200, kDone, onComplete),
       onFailed, kLeaderOnly);
}

void PelmoraCloudMethods::UnpinMessage(const QString& guildId, VoidCallback onComplete,
                                       VoidCallback onFailed) {
  Send(CloudCall("UnpinMessage").Field("guildId", guildId).On(200, kDone, onComplete), onFailed,
       kLeaderOnly);
}

void PelmoraCloudMethods::DeleteGuildMessage(const QString& messageId, VoidCallback onComplete,
                                             VoidCallback onFailed) {
  // No table of refusals is given, so a refusal only calls onFailed and shows no message.
  Send(CloudCall("DeleteGuildMessage").Field("messageId", messageId).On(200, kDone, onComplete),
       onFailed);
}

void PelmoraCloudMethods::FetchGuilds(const QString& lastKey, const QString& guildPrivacy,
                                      FetchGuildProfileDataCallback onComplete,
                                      VoidCallback onFailed) {
  // lastKey is sent even when it is empty, because Field does not skip empty values.
  Send(CloudCall("FetchGuilds")
           .Field("lastKey", lastKey)
           .Field("guildPrivacy", guildPrivacy)
           .OnRecord<FetchGuildProfileData>(200, kDone, onComplete),
       onFailed);
}

void PelmoraCloudMethods::SearchGuilds(const QString& searchText,
                                       FetchGuildProfileDataCallback onComplete,
                                       VoidCallback onFailed) {
  Send(CloudCall("SearchGuilds")
           .Field("searchText", searchText)
           .OnRecord<FetchGuildProfileData>(200, kDone, onComplete),
       onFailed);
}

void PelmoraCloudMethods::FetchAuditLog(const QString& lastKey, AuditLogCallback onComplete,
                                        VoidCallback onFailed) {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  // The guild is taken from the local profile, not from the caller. Without a profile the id goes
  // out empty, and the request is still made.
  Send(CloudCall("FetchAuditLog")
           .Field("lastKey", lastKey)
           .Field("guildId", profile ? profile->ProfileStats.GuildId : QString())
           .OnRecord<AuditLog>(200, kDone, onComplete),
       onFailed);
}

void PelmoraCloudMethods::FetchMessages(const QString& lastKey, const QString& messagesId,
                                        NewFetchThreadMessagesResponseCallback onComplete,
                                        VoidCallback onFailed) {
  Send(CloudCall("FetchMessages")
           .Field("lastKey", lastKey)
           .Field("messagesId", messagesId)
           .OnRecord<NewFetchThreadMessagesResponse>(200, kDone, onComplete),
       onFailed);
}

void PelmoraCloudMethods::GetGuildProfileData(const QString& guildId,
                                              GuildProfileDataCallback onComplete,
                                              VoidCallback onFailed) {
  // A read can succeed and still bring no guild; that case counts as a failure, so the caller
  // always gets a real record in onComplete.
  const auto onRead = [=](const std::optional<GuildProfileData>& guild) {
    guild ? onComplete(*guild) : onFailed();
  };
  const auto onError = [=](const QString& error) {
    onFailed();
    qWarning().noquote() << error;
  };
  // This bypasses CloudCall, so no game version is added and no refusal message is shown. A
  // guildId of "abc" reads "Guilds/GuildsProfiles/abc".
  FirebaseDatabaseClient::GetDataFromLocation<GuildProfileData>(
      {"Guilds/GuildsProfiles/" + guildId}, {AppOwner(), onRead}, {AppOwner(), onError});
}
