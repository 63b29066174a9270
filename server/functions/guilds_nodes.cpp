/*
 * Keeps a guild's nodes in the database and its players' own records in step as requests,
 * invitations, memberships and the lead change. A pending entry has two sides, one under a time
 * key in the guild's request node and one in the player's list, so adding and dropping touch both.
 * The answering functions make their checks first and leave the change of membership to Admit;
 * Release is its counterpart and ends by deleting an emptied guild or handing on the lead. The
 * stored PlayerCount is recounted from the member list after such a change, and the checks for a
 * full guild read only that count.
 */
#include <algorithm>

#include "server/base/refusal.h"
#include "server/functions/chat.h"
#include "server/functions/guilds.h"
#include "server/services.h"

// How the guild's nodes and its members' notices change together.

namespace server {
namespace {

constexpr int kNotTheLeader = 211;
constexpr int kInAGuild = 212;
constexpr int kNoSuchEntry = 213;
constexpr int kGone = 214;
// Covers both a guild with no room for another member and a limit on waiting entries that is
// reached.
constexpr int kFull = 215;

// What one side may hold: a guild's requests and invitations together, a player's, a player's
// notices and a guild's audit log. Past the last two the oldest go. The accounts of the last day,
// which a crowd can make in numbers, ask to join with a fifth of a guild's at most.
constexpr size_t kMostPendingPerGuild = 100;
constexpr size_t kMostRequestsFromNewcomers = 20;
constexpr size_t kMostPendingPerPlayer = 20;
constexpr size_t kKeptNotices = 30;
constexpr size_t kKeptAuditEntries = 300;

// Both paths are relative to a player: they are used with Player's Get and Set, not with the
// database directly.
const Path kPlayerRequests = "Notifications/GuildRequests/Data";
const Path kPlayerNotices = "Notifications/GuildMessages/Data";

// Keys that sort in the order of writing, also within one millisecond. The count starts at
// random, so that keys made after a restart within the same millisecond are unlikely to meet;
// each server's thread keeps its own.
std::string TimeKey(Services& services) {
  thread_local std::int64_t lastTime = -1;
  thread_local std::int64_t count = 0;
  const std::int64_t now = services.Now();
  // Starting at 499999 at most leaves 500000 steps before the count gains a seventh digit, which
  // would sort as text before the six-digit ones.
  count = now == lastTime ? count + 1 : services.RandomBetween(100000, 499999);
  lastTime = now;
  std::string time = std::to_string(now);
  // Pads to 13 digits, so that text order is time order: unpadded, "999" would sort after "1000".
  time.insert(0, time.size() < 13 ? 13 - time.size() : 0, '0');
  return time + "-" + std::to_string(count);
}

// Gives a copy, and an empty array for anything that is not one, so callers can loop, measure and
// append without checking.
Json ArrayAt(const Player& player, const Path& path) {
  Json list = player.Get(path);
  return list.is_array() ? list : Json::array();
}

// The key of the guild's entry about the player, or empty.
std::string PendingKey(const Services& services, const std::string& guild, const std::string& uid) {
  const Json& entries = services.database.At(GuildRequests(guild));
  if (!entries.is_object()) return {};
  // Entries are keyed by time, not by player, so finding one means a scan. AddPending drops the
  // player's earlier entry first, which keeps it to one per player and guild.
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    if (Text(Child(*entry, "GuildPlayerActionData"), "UserId") == uid) return entry.key();
  }
  return {};
}

// The player's half of dropping an entry. An account that does not exist is passed over, so the
// guild's side can still be cleaned up after it.
void DropPlayerSide(Services& services, const std::string& guild, const std::string& uid) {
  if (!Player::Exists(services, uid)) return;
  Player player(services, uid);
  Json kept = Json::array();
  for (const Json& entry : ArrayAt(player, kPlayerRequests)) {
    if (Text(entry, "GuildId") != guild) kept.push_back(entry);
  }
  // Writes only when the filter took something out: three entries with one of this guild leave
  // two, the sizes differ, and the list is stored.
  if (kept.size() != ArrayAt(player, kPlayerRequests).size()) player.Set(kPlayerRequests, kept);
}

// Has to run after the member list is changed, since it counts what is stored at that moment.
void CountMembers(Services& services, const std::string& guild) {
  const Json& players = services.database.At(GuildMembers(guild) / "Players");
  services.database.Set(GuildProfile(guild) / "PlayerCount",
                        std::int64_t(players.is_object() ? players.size() : 0));
}

bool IsFull(const Services& services, const std::string& guild) {
  return Integer(services.database.At(GuildProfile(guild)), "PlayerCount") >=
         MostGuildMembers(services);
}

std::string NameOf(const Player& player) { return Text(player.MiniProfile(), "DisplayName"); }

// Everything of the guild goes, its pending entries from the players' notices as well.
void DeleteGuild(Services& services, const std::string& guild) {
  // A copy, so that the loop does not walk the live node while the players' sides are being
  // written.
  const Json entries = services.database.At(GuildRequests(guild));
  for (const auto& [key, entry] : entries.items()) {
    DropPlayerSide(services, guild, Text(Child(entry, "GuildPlayerActionData"), "UserId"));
  }
  // Read before the profile is deleted below, because the privacy names the branch of the index
  // that holds the guild.
  const std::string privacy = Text(services.database.At(GuildProfile(guild)), "GuildPrivacy");
  if (!privacy.empty())
    services.database.Set(Path("Private/GuildIndex") / privacy / guild, nullptr);
  for (const Path& node : {GuildRequests(guild), GuildMissions(guild), GuildAudit(guild),
                           ChatConversation(guild), GuildMembers(guild), GuildProfile(guild)}) {
    services.database.Set(node, nullptr);
  }
}

}  // namespace

Path GuildProfile(const std::string& guild) { return Path("Guilds/GuildsProfiles") / guild; }
Path GuildMembers(const std::string& guild) { return Path("Guilds/GuildsPlayers") / guild; }
Path GuildRequests(const std::string& guild) { return Path("Guilds/RequestsV2") / guild; }
Path GuildMissions(const std::string& guild) { return Path("Guilds/Missions") / guild; }
Path GuildAudit(const std::string& guild) { return Path("Guilds/AuditLog") / guild; }

bool IsGuildId(std::string_view text) {
  // The dash of the displayed form is not accepted: "ABCD-EFGH" has nine characters and fails on
  // length.
  return text.size() == kGuildIdLength && std::ranges::all_of(text, [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

std::string LeaderOf(const Services& services, const std::string& guild) {
  return Text(services.database.At(GuildMembers(guild)), "LeaderId");
}

bool IsMember(const Services& services, const std::string& guild, const std::string& uid) {
  // Being a member means having a key under Players: Admit sets it to true and Release sets it to
  // null.
  return !services.database.At(GuildMembers(guild) / "Players" / uid).is_null();
}

std::string GuildOfMember(const Player& player) {
  const std::string guild = Text(player.Stats(), kGuildId);
  // The format is tested first, so text that is no id never becomes part of a path. The statistics
  // and the member list must then agree.
  return IsGuildId(guild) && IsMember(player.Context(), guild, player.Uid()) ? guild : "";
}

Json ActionData(const Player& player) {
  return {{"UserId", player.Uid()},
          {"PlayerAvatarUrl", Text(player.MiniProfile(), "AvatarUrl")},
          {"PlayerName", NameOf(player)}};
}

Json PendingOf(const Services& services, const std::string& guild, const std::string& uid) {
  const std::string key = PendingKey(services, guild, uid);
  return key.empty() ? Json() : services.database.At(GuildRequests(guild) / key);
}

void AddPending(Services& services, const std::string& guild, Player& player, Pending pending) {
  const bool request = pending == Pending::kRequest;
  // One that replaces the player's entry takes no more room.
  const bool replaces = !PendingKey(services, guild, player.Uid()).empty();
  const Json& entries = services.database.At(GuildRequests(guild));
  // With 99 entries in the guild one more is taken, with 100 it is refused; the player's side
  // works alike with 20.
  if (!replaces && ((entries.is_object() && entries.size() >= kMostPendingPerGuild) ||
                    ArrayAt(player, kPlayerRequests).size() >= kMostPendingPerPlayer)) {
    throw Refusal(kFull, "too many requests and invitations wait");
  }
  Accounts& accounts = services.accounts;
  // Only requests from newcomers count here, not invitations to them. When 20 wait, the next
  // newcomer is refused while older accounts can still ask.
  if (!replaces && request && entries.is_object() && accounts.IsNewcomer(player.Uid()) &&
      std::ranges::count_if(entries, [&](const Json& entry) {
        return Flag(entry, "IsRequest") &&
               accounts.IsNewcomer(Text(Child(entry, "GuildPlayerActionData"), "UserId"));
      }) >= std::ptrdiff_t(kMostRequestsFromNewcomers)) {
    throw Refusal(kFull, "too many requests from new players wait");
  }
  DropPending(services, guild, player.Uid());
  // Must be read after DropPending: a list taken earlier would still hold the old entry and write
  // it back below.
  Json mine = ArrayAt(player, kPlayerRequests);
  services.database.Set(GuildRequests(guild) / TimeKey(services),
                        {{"IsRequest", request},
                         {"GuildPlayerActionData", ActionData(player)},
                         {"RequestTime", services.Now()}});
  mine.push_back({{"IsRequest", request}, {kGuildId, guild}});
  player.Set(kPlayerRequests, mine);
}

void DropPending(Services& services, const std::string& guild, const std::string& uid) {
  // Each side is looked up on its own, so an entry that survives on only one side is removed too.
  const std::string key = PendingKey(services, guild, uid);
  if (!key.empty()) services.database.Set(GuildRequests(guild) / key, nullptr);
  DropPlayerSide(services, guild, uid);
}

std::int64_t MostGuildMembers(const Services& services) {
  return Integer(services.database.At("GameData/GuildData"), "MaxPlayer", 30);
}

// Does not check for room or for another guild; AnswerInvitation and AnswerRequest do so before
// calling. It does not write LeaderId either, even when founding.
void Admit(Services& services, const std::string& guild, Player& player, Joining joining) {
  // Goes through the entries of every guild in the player's list, not just the one joined, so no
  // other leader is left with a request that can't be accepted. The player's side then goes in a
  // single write.
  for (const Json& entry : ArrayAt(player, kPlayerRequests)) {
    const std::string other = Text(entry, kGuildId);
    const std::string key = PendingKey(services, other, player.Uid());
    if (!key.empty()) services.database.Set(GuildRequests(other) / key, nullptr);
  }
  player.Set(kPlayerRequests, nullptr);
  services.database.Set(GuildMembers(guild) / "Players" / player.Uid(), true);
  CountMembers(services, guild);
  if (joining == Joining::kJoining) Audit(services, guild, "Join", ActionData(player), "");
  player.SetStat(kGuildId, guild);
}

void Release(Services& services, const std::string& guild, Player& player) {
  const Path members = GuildMembers(guild);
  // The member goes first, so that an empty list below means the last one left, and the first key
  // can't be the one leaving.
  services.database.Set(members / "Players" / player.Uid(), nullptr);
  services.database.Set(members / "MutedPlayers" / player.Uid(), nullptr);
  const Json& players = services.database.At(members / "Players");
  if (!players.is_object() || players.empty()) {
    // The count is not renewed on this branch: writing PlayerCount would bring back part of the
    // profile just deleted.
    DeleteGuild(services, guild);
  } else {
    if (Text(services.database.At(members), "LeaderId") == player.Uid()) {
      // Members keep the order in which they joined.
      const std::string next = players.begin().key();
      HandLead(services, guild, next);
      if (Player::Exists(services, next)) {
        Player heir(services, next);
        NoticeFrom(services, heir, guild, "Promote");
      }
    }
    CountMembers(services, guild);
  }
  // An empty text is no guild id, so GuildOfMember answers empty from here on.
  player.SetStat(kGuildId, "");
}

// Takes the uid as given, without checking that it is a member, and sends no notice; Release picks
// the heir from the member list and sends "Promote" itself.
void HandLead(Services& services, const std::string& guild, const std::string& uid) {
  const Path members = GuildMembers(guild);
  services.database.Set(members / "LeaderId", uid);
  if (!services.database.At(members / "MutedPlayers" / uid).is_null()) {
    services.database.Set(members / "MutedPlayers" / uid, nullptr);
  }
}

void AnswerInvitation(Services& services, Player& player, const std::string& guild, bool accepted) {
  const Json entry = PendingOf(services, guild, player.Uid());
  // The player's own join request is also an entry here, but must not let them in without the
  // leader's answer.
  const bool invited = entry.is_object() && !Flag(entry, "IsRequest");
  if (!accepted) {
    DropPending(services, guild, player.Uid());
    return;
  }
  if (!GuildOfMember(player).empty()) throw Refusal(kInAGuild, "already in a guild");
  // Comes before the test for an invitation, because deleting a guild removes its entries:
  // otherwise the player would get 213 instead of 214. Only their own side can be left to drop.
  if (!services.database.At(GuildProfile(guild)).is_object()) {
    DropPlayerSide(services, guild, player.Uid());
    throw Refusal(kGone, "the guild is no longer");
  }
  if (!invited) throw Refusal(kNoSuchEntry, "no invitation from this guild waits");
  if (IsFull(services, guild)) throw Refusal(kFull, "the guild is full");
  Admit(services, guild, player);
}

void AnswerRequest(Services& services, Player& leader, const std::string& guild,
                   const std::string& uid, bool accepted) {
  // Both records must agree: the caller's statistics name this guild, and the guild names the
  // caller as leader.
  if (Text(leader.Stats(), kGuildId) != guild || LeaderOf(services, guild) != leader.Uid()) {
    throw Refusal(kNotTheLeader, "only the guild's leader answers");
  }
  const Json entry = PendingOf(services, guild, uid);
  if (entry.is_null()) throw Refusal(kNoSuchEntry, "no such request or invitation");
  if (!accepted) return DropPending(services, guild, uid);
  // The leader may withdraw an invitation, which the line above handles, but can't accept it in
  // the player's place.
  if (!Flag(entry, "IsRequest")) throw Refusal(kNoSuchEntry, "an invitation waits for its player");
  if (!Player::Exists(services, uid)) {
    DropPending(services, guild, uid);
    throw Refusal(kNoSuchEntry, "the player is no longer");
  }
  Player player(services, uid);
  if (!GuildOfMember(player).empty()) {
    // It can never be taken now. The call still fails, so the leader's row says why.
    DropPending(services, guild, uid);
    throw Refusal(kInAGuild, "the player is in a guild");
  }
  // The request is kept in this case, so the leader can accept it once there is room.
  if (IsFull(services, guild)) throw Refusal(kFull, "the guild is full");
  Admit(services, guild, player);
  NoticeFrom(services, player, guild, "RequestAccepted");
}

void Audit(Services& services, const std::string& guild, const char* type, const Json& about,
           const std::string& auditer) {
  const Json entry = {{"GuildPlayerActionData", about},
                      {"AuditTime", MakeDate(services.Now())},
                      {"AuditType", type},
                      {"AuditerName", auditer}};
  const Path entries = GuildAudit(guild) / "Entries";
  const Json& kept = services.database.At(entries);
  if (kept.is_object() && kept.size() >= kKeptAuditEntries) {
    std::vector<std::string> keys;
    for (auto child = kept.begin(); child != kept.end(); ++child) keys.push_back(child.key());
    std::ranges::sort(keys);
    // The sort puts the oldest keys in front, and the resize keeps just those to remove. With 300
    // entries that is 300 - 300 + 1 = 1, which makes room for the new one.
    keys.resize(keys.size() - kKeptAuditEntries + 1);
    services.database.RemoveMembers(entries, keys);
  }
  services.database.Set(entries / TimeKey(services), entry);
  // A second copy outside Entries, so the newest can be read without searching the log.
  services.database.Set(GuildAudit(guild) / "LastAuditLog", entry);
}

void NoticeFrom(Services& services, Player& player, const std::string& guild, const char* type) {
  Json notices = ArrayAt(player, kPlayerNotices);
  if (notices.size() >= kKeptNotices) {
    // New notices are appended, so the oldest are in front. With 30 kept, one is erased and 29
    // stay; the push brings it back to 30.
    notices.erase(notices.begin(),
                  notices.begin() + std::ptrdiff_t(notices.size() - kKeptNotices + 1));
  }
  notices.push_back({{"MessageId", TimeKey(services)}, {kGuildId, guild}, {"Message", type}});
  player.Set(kPlayerNotices, notices);
}

}  // namespace server
