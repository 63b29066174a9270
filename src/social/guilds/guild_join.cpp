/*
 * Decides what a player may do about a guild and carries out the two actions. `JoinStateOf` only
 * reads; the actions check with `Refused`, raise the veil, call the server, and lower the veil on
 * either answer. A refusal made here ends the action before the veil, and the caller's callback is
 * not run.
 */
#include "social/guilds/guild_join.h"

#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"

namespace {

constexpr double kVeil = 0.85;
constexpr int kJoined = 200;

// What the server would refuse anyway.
bool Refused(const GuildProfileData& guild) {
  const char* refusal = nullptr;
  // The limit itself counts as full: with a limit of 30, a guild of 30 is refused and one of 29
  // passes. Without a catalogue no limit is known, so that check is left to the server.
  const auto catalogue = Catalogue::Current;
  if (!PelmoraPlayer::Stats().GuildId.isEmpty()) {
    refusal = "Already-In-Guild";
  } else if (catalogue && guild.PlayerCount >= catalogue->GuildData.MaxPlayer) {
    refusal = "Guild-Is-Full";
  }
  if (refusal) FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get(refusal));
  return refusal != nullptr;
}

}  // namespace

GuildJoinState JoinStateOf(const GuildProfileData& guild, const PlayerGuildRequests* requests) {
  // The order decides: a request already sent outranks an invitation, and both outrank the
  // privacy. With null requests the privacy decides alone.
  if (requests && requests->HasRequested(guild.Id)) return GuildJoinState::RequestSent;
  if (requests && requests->IsInvitedTo(guild.Id)) return GuildJoinState::AcceptInvite;
  switch (guild.Privacy()) {
    case GuildPrivacy::Closed:
      return GuildJoinState::Request;
    case GuildPrivacy::Private:
      return GuildJoinState::InviteOnly;
    default:
      return GuildJoinState::Join;
  }
}

void GuildJoin::Join(const GuildProfileData& guild, Answered onAnswered, bool request) {
  if (Refused(guild)) return;
  GenericPopUp::ShowLoading(kVeil);
  const auto onJoined = [onAnswered, request](const GuildProfileData& returned) {
    // The answer runs before the veil goes, so the caller can redraw while it is still covered.
    onAnswered(&returned, kJoined);
    GenericPopUp::HideLoading();
    if (request) {
      FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get("Request-Sent"));
    }
  };
  const auto onRefused = [onAnswered](const GuildProfileData* returned, int status) {
    onAnswered(returned, status);
    GenericPopUp::HideLoading();
  };
  const UserMiniProfile& me = PelmoraPlayer::MiniProfile();
  PelmoraCloudMethods::JoinGuild(guild.Id, PelmoraPlayer::GetDisplayName(), me.AvatarUrl,
                                 {AppOwner(), onJoined}, {AppOwner(), onRefused});
}

void GuildJoin::AcceptInvite(const GuildProfileData& guild, VoidCallback onAccepted) {
  if (Refused(guild)) return;
  GenericPopUp::ShowLoading(kVeil);
  PelmoraCloudMethods::PlayerAccept_RejectGuildInvite(
      guild.Id, PelmoraPlayer::GetDisplayName(), PelmoraPlayer::MiniProfile().AvatarUrl, true,
      // The veil comes down even when the screen that asked has gone.
      {AppOwner(),
       [onAccepted] {
         onAccepted();
         GenericPopUp::HideLoading();
       }},
      {AppOwner(), [](int) { GenericPopUp::HideLoading(); }});
}
