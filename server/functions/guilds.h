#pragma once

#include <string>

#include "server/base/json.h"
#include "server/database/path.h"
#include "server/functions/player.h"

// Guilds: a profile, a membership with one leader who holds every right, a node of join requests
// and sent invitations, weekly missions, an audit log and a chat. Only the server writes them.

namespace server {

struct Call;
struct MatchCount;

inline constexpr const char* kGuildId = "GuildId";
// Ids have this many characters, shown to players as "ABCD-EFGH".
inline constexpr size_t kGuildIdLength = 8;

Path GuildProfile(const std::string& guild);
Path GuildMembers(const std::string& guild);
Path GuildRequests(const std::string& guild);
Path GuildMissions(const std::string& guild);
Path GuildAudit(const std::string& guild);

// Whether the text could be an id that the server gave.
bool IsGuildId(std::string_view text);
std::string LeaderOf(const Services& services, const std::string& guild);
bool IsMember(const Services& services, const std::string& guild, const std::string& uid);
// The guild that the player belongs to; empty when none, also when their statistics still name
// one that they are not a member of.
std::string GuildOfMember(const Player& player);

// The guild of the form's "guildId" when the caller leads it; otherwise refuses with `status`.
std::string LedGuild(const Call& call, const Player& leader, int status);

// The player whom an audit entry, a request or an invitation is about, as the server knows them.
Json ActionData(const Player& player);

enum class Pending { kRequest, kInvitation };

// A join request or an invitation, kept in the guild's node and in the player's notices together.
// The first refuses (215) when either side holds as many as it may.
void AddPending(Services& services, const std::string& guild, Player& player, Pending pending);
void DropPending(Services& services, const std::string& guild, const std::string& uid);
// The guild's entry about the player: null, or {IsRequest, GuildPlayerActionData, RequestTime}.
Json PendingOf(const Services& services, const std::string& guild, const std::string& uid);

std::int64_t MostGuildMembers(const Services& services);

// The player joins, or founds the guild: their requests and invitations go, the guild's nodes
// change, and their statistics last, in one update.
enum class Joining { kJoining, kFounding };
void Admit(Services& services, const std::string& guild, Player& player,
           Joining joining = Joining::kJoining);
// The player leaves, or is made to. The last member's leaving deletes the guild; the leader's
// hands the lead to the member who has been there longest.
void Release(Services& services, const std::string& guild, Player& player);
// The lead passes to the member, whose mute goes with it: nobody but the leader could lift it.
void HandLead(Services& services, const std::string& guild, const std::string& uid);
// The player answers an invitation; `accepted` false only drops it. Refuses as the client's call
// expects: 212 a player in a guild, 213 no such invitation, 214 a guild gone, 215 a full one.
void AnswerInvitation(Services& services, Player& player, const std::string& guild, bool accepted);
// The leader answers a join request, or withdraws an invitation. Refuses 211 one who is not the
// leader, 212 a player who is in a guild (whose request goes), 213 no such entry, 215 a full guild.
void AnswerRequest(Services& services, Player& leader, const std::string& guild,
                   const std::string& uid, bool accepted);

// One entry of the audit log, which also becomes its newest.
void Audit(Services& services, const std::string& guild, const char* type, const Json& about,
           const std::string& auditer);
// A notice to the player from the guild: a GuildMessageType name.
void NoticeFrom(Services& services, Player& player, const std::string& guild, const char* type);

// The week of the missions that `now` falls in, counted from GuildData's StartTime.
std::int64_t GuildWeek(const Services& services);
// The progress node of a week that has only begun.
Json FreshMissions(const Services& services, std::int64_t week);
// What a member's counted match adds to the guild's missions, and the experience of those it
// completed to the guild's.
void CountForGuild(Services& services, const Player& player, const MatchCount& count);
// Starts every guild's missions afresh once a week has turned.
void RollGuildWeeks(Services& services);
// Rolls the weeks on the server's clock.
void AddGuildWeeks(Services& services);

void AddGuildFunctions(Services& services);
// The seeded members who answer requests and invitations and speak in their guild's chat.
void AddGuildMembersAtWork(Services& services);

}  // namespace server
