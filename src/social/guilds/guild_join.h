#pragma once

#include "base/social/guild_records.h"
#include "engine/callback.h"

// What a player without this guild may do about it, as a browse row and the guild's mini profile
// both offer it: join an open guild, ask a closed one, wait for an answer, take up an invitation,
// or only look at one that takes members by invitation.
enum class GuildJoinState { Join, Request, InviteOnly, RequestSent, AcceptInvite };

// By the guild's privacy (an unknown one acts as open), then by the player's own requests and
// invitations.
GuildJoinState JoinStateOf(const GuildProfileData& guild, const PlayerGuildRequests* requests);

// The actions, under the veil. Each refuses first, with a message, what the server would refuse
// for sure: a player in a guild, a full guild. `onAnswered` gets the guild as the server returned
// it, or null when it returned none, and the status: 200 for a yes.
namespace GuildJoin {
using Answered = Callback<const GuildProfileData*, int>;
// A join and a request are one call: the server decides by the guild's privacy.
void Join(const GuildProfileData& guild, Answered onAnswered, bool request = false);
void AcceptInvite(const GuildProfileData& guild, VoidCallback onAccepted);
}  // namespace GuildJoin
