#include "server/database/access_rules.h"

#include "server/base/player_text.h"
#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/database/database.h"
#include "server/database/inboxes.h"
#include "server/functions/looks.h"

namespace server {
namespace {

struct Attempt {
  const Json& OwnStats() const { return database.At(Path("Users-V2") / uid / "ProfileStats"); }
  Path Location() const { return parent / key; }

  const Database& database;
  const std::string& uid;
  // The location is the parent's child `key`.
  const Path& parent;
  const std::string& key;
  const Json& value;         // Null for a read or a removal.
  const std::string& named;  // The key that the pattern's last "*" stands for.
  bool exact;                // At the pattern's own location, not below it.
};

bool Nobody(const Attempt&) { return false; }
bool Anyone(const Attempt&) { return true; }
bool Players(const Attempt& a) { return !a.uid.empty(); }
bool Removal(const Attempt& a) { return a.exact && a.value.is_null(); }
bool AText(const Attempt& a) { return a.exact && a.value.is_string(); }
bool ANumber(const Attempt& a) { return a.exact && a.value.is_number_integer(); }

// What a player writes about themselves for others to read: a text that the server would take
// from a form, and a picture and frame that are theirs. Whether a rental has run out the rules
// cannot tell, so a frame held at all may be shown.
bool AShownText(const Json& value) {
  return value.is_string() &&
         TextFault(TrimmedText(value.get_ref<const std::string&>()), TextForm::Lines).empty();
}
bool AShownTextAt(const Attempt& a) { return a.exact && AShownText(a.value); }
bool AnAvatar(const Attempt& a) {
  const Json& current = a.database.At(a.Location());
  return a.exact && a.value.is_string() &&
         MayWearAvatar(a.database, a.uid, a.value.get<std::string>(),
                       current.is_string() ? current.get<std::string>() : std::string(), 0);
}

// A profile is written whole only once. Its statistics mark it as existing, so none of them may be
// written on their own before that. What it may not show, the server leaves out as it takes it.
bool NewProfile(const Attempt& a) {
  return a.exact && a.value.is_object() && a.OwnStats().is_null();
}
bool ATextStat(const Attempt& a) { return AText(a) && !a.OwnStats().is_null(); }
bool ATrueStat(const Attempt& a) { return a.exact && a.value == true && !a.OwnStats().is_null(); }

bool GuildMembers(const Attempt& a) {
  return Players(a) && Text(a.OwnStats(), "GuildId") == a.named;
}

// The join requests and the audit log are for the one who acts on them.
bool GuildLeader(const Attempt& a) {
  return GuildMembers(a) &&
         Text(a.database.At(Path("Guilds/GuildsPlayers") / a.named), "LeaderId") == a.uid;
}

bool AreFriends(const Attempt& a, const std::string& other) {
  const Json& friends =
      a.database.At(Path("Users-V2") / other + Path("ProfileData/FriendsList/Friends"));
  return friends.is_array() && std::ranges::find(friends, Json(a.uid)) != friends.end();
}

// The key is the inviter's id, "_", and the invitee's.
bool ThePair(const Attempt& a) {
  return Players(a) && (a.named.starts_with(a.uid + "_") || a.named.ends_with("_" + a.uid));
}

// What an invitee may write of a handshake: accepted, rejected, or the room joined.
bool AnInviteesAnswer(const Attempt& a) {
  constexpr int kAccepted = 1, kRejected = 2, kJoined = 5;
  if (a.parent != Path("Game-Invites/Competitive") / a.named || a.key != "Status") return false;
  if (!a.value.is_number_integer()) return false;
  const auto status = a.value.get<std::int64_t>();
  return status == kAccepted || status == kRejected || status == kJoined;
}

// Invitations go between friends, so that each player's share of the handshakes is bounded by
// their friends. The inviter opens and ends a handshake; the invitee only answers one that is open.
bool TheInviterOrAnInvitee(const Attempt& a) {
  const std::vector<std::string> pair = Split(a.named, '_');
  if (!Players(a) || pair.size() != 2 || pair[0] == pair[1]) return false;
  if (pair[0] == a.uid) {
    // Whoever answers goes by the record's sender, so it is the inviter's own.
    if (a.exact && !OpensHandshake(a.uid, a.value)) return false;
    return a.value.is_null() || AreFriends(a, pair[1]);
  }
  const bool open =
      !a.database.At(Path("Game-Invites/Competitive") / a.named / "SenderId").is_null();
  return pair[1] == a.uid && open && AnInviteesAnswer(a);
}

// Only at the list itself, of which the gate shows and changes the caller's own invitations alone.
// The handshakes' folder is nobody's inbox.
bool Inviters(const Attempt& a) { return Players(a) && a.exact && a.named != "Competitive"; }
// And only a friend of its owner may leave invitations there; anyone may take theirs away.
bool Friends(const Attempt& a) {
  return Inviters(a) &&
         (!AddsInvitations(a.uid, a.database.At(a.Location()), a.value) || AreFriends(a, a.named));
}

// A rule covers its location and everything below. "*" is any one key, "$me" the caller's id.
// What no rule allows is denied.
struct Rule {
  const char* pattern;
  bool (*read)(const Attempt&);
  bool (*write)(const Attempt&);
};

// clang-format off
constexpr Rule kRules[] = {
    // location                                             read          write
    {"GameData",                                            Anyone,       Nobody},
    {"RemoteMessages-V2",                                   Anyone,       Nobody},

    {"Users-V2/$me",                                        Players,      NewProfile},
    {"Users-V2/$me/PlayerInfo",                             Players,      Players},
    {"Users-V2/$me/ProfileStats/CurrentDeviceId",           Players,      ATextStat},
    {"Users-V2/$me/ProfileStats/FinishedCreatingAccount",   Players,      ATrueStat},
    {"Users-V2/$me/ProfileStats/ProfileFlags/*",            Players,      ATextStat},
    {"Users-V2/$me/ProfileData/MiniProfile/AvatarUrl",      Players,      AnAvatar},
    {"Users-V2/$me/ProfileData/MiniProfile/BioStatus",      Players,      AShownTextAt},
    {"Users-V2/$me/ProfileData/MiniProfile/RoomName",       Players,      AText},
    {"Users-V2/$me/ProfileData/MiniProfile/SelectedLanguage", Players,    ANumber},
    {"Users-V2/$me/ProfileData/OnlineStatus",               Players,      Players},
    {"Users-V2/$me/ProfileData/BlockList/*",                Players,      Removal},
    {"Users-V2/$me/MissionsStats/CompletedMissionIds",      Players,      Removal},
    {"Users-V2/$me/AdminMessages/*",                        Players,      Removal},
    {"Users-V2/*/ProfileStats/PurchasedSeasonPasses",       Players,      Nobody},

    {"AdminMessages",                                       Players,      Nobody},
    {"PelmoraSegments",                                     Players,      Nobody},
    {"HelpArticles",                                        Anyone,       Nobody},
    {"UniqueIds/*",                                         Players,      Nobody},
    {"Leaderboards_V2/*",                                   Players,      Nobody},
    {"PurchasePayloads/$me",                                Players,      Nobody},
    {"Resettable/Daily/Gifts/$me",                          Players,      Nobody},
    {"Resettable/*/Bundles/*/$me",                          Players,      Nobody},

    {"Game-Invites/$me/In",                                 Players,      Players},
    {"Game-Invites/*/In",                                   Inviters,     Friends},
    {"Game-Invites/Competitive/*",                          ThePair,      TheInviterOrAnInvitee},

    {"Guilds/GuildsProfiles/*",                             Players,      Nobody},
    {"Guilds/GuildsPlayers/*",                              Players,      Nobody},
    {"Guilds/RequestsV2/*",                                 GuildLeader,  Nobody},
    {"Guilds/Missions/*",                                   GuildMembers, Nobody},
    {"Guilds/AuditLog/*",                                   GuildLeader,  Nobody},

    {"Chat-Threads/Threads_V2",                             Players,      Nobody},
    {"Chat-Threads/Messages_V2/*",                          Players,      Nobody},
    {"Chat-Threads/Messages_V3/public_chat",                Players,      Nobody},
    {"Chat-Threads/Messages_V3/*",                          GuildMembers, Nobody},

    {"MiniGames/Definitions",                               Players,      Nobody},
    {"MiniGames/Configs/*",                                 Players,      Nobody},
    {"MiniGames/Data/*/Leaderboards",                       Players,      Nobody},
    {"MiniGames/Data/*/Players/$me",                        Players,      Nobody},
};
// clang-format on

// A rule's pattern, split once.
struct Pattern {
  std::vector<std::string> keys;
  const Rule* rule;
};

const std::vector<Pattern>& Patterns() {
  static const std::vector<Pattern> patterns = [] {
    std::vector<Pattern> split;
    for (const Rule& rule : kRules) split.push_back({Split(rule.pattern, '/'), &rule});
    return split;
  }();
  return patterns;
}

bool KeyMatches(const std::string& pattern, const std::string& key, const std::string& uid) {
  return pattern == "*" || key == (pattern == "$me" ? uid : pattern);
}

}  // namespace

// A rule that may cover a child of the parent: its pattern matches the parent's keys as far as
// they go, and it is either no longer than the parent or one key longer, that key still to match.
struct ChildRights::Candidate {
  const Rule* rule;
  const std::string* last;  // The child's key in the pattern, for a rule one key longer.
  std::string named;
};

ChildRights::ChildRights(const Database& database, std::string uid, Path parent)
    : database_(database), uid_(std::move(uid)), parent_(std::move(parent)) {
  const size_t depth = parent_.Depth();
  for (const Pattern& pattern : Patterns()) {
    const std::vector<std::string>& keys = pattern.keys;
    if (keys.size() > depth + 1) continue;
    Candidate candidate{pattern.rule, keys.size() == depth + 1 ? &keys.back() : nullptr, {}};
    bool matches = true;
    for (size_t i = 0; i < std::min(keys.size(), depth) && matches; ++i) {
      matches = KeyMatches(keys[i], parent_[i], uid_);
      if (keys[i] == "*") candidate.named = parent_[i];
    }
    if (matches) candidates_.push_back(std::move(candidate));
  }
}

ChildRights::~ChildRights() = default;

bool ChildRights::Allowed(const std::string& key, const Json& value, bool write) const {
  return std::ranges::any_of(candidates_, [&](const Candidate& candidate) {
    if (candidate.last && !KeyMatches(*candidate.last, key, uid_)) return false;
    const bool named = candidate.last && *candidate.last == "*";
    const Attempt attempt{database_,
                          uid_,
                          parent_,
                          key,
                          value,
                          named ? key : candidate.named,
                          candidate.last != nullptr};
    return (write ? candidate.rule->write : candidate.rule->read)(attempt);
  });
}

bool ChildRights::MayRead(const std::string& key) const {
  return Allowed(key, nullptr, /*write=*/false);
}

bool ChildRights::MayWrite(const std::string& key, const Json& value) const {
  return Allowed(key, value, /*write=*/true);
}

bool MayRead(const Database& database, const std::string& uid, const Path& path) {
  return path.Depth() > 0 &&
         ChildRights(database, uid, path.Parent()).MayRead(path[path.Depth() - 1]);
}

bool MayWrite(const Database& database, const std::string& uid, const Path& path,
              const Json& value) {
  return path.Depth() > 0 &&
         ChildRights(database, uid, path.Parent()).MayWrite(path[path.Depth() - 1], value);
}

bool MayWriteAsDeveloper(const std::string& uid, const Path& path) {
  return !uid.empty() && (Path("Users-V2") / uid / "MissionsStats").Covers(path);
}

bool MayDownload(const std::string& uid, const std::vector<std::string>& file) {
  const std::string& folder = file.front();
  if (folder == "RemoteMessages-V2" || folder == "CustomSplash" || folder == "SeasonPassSplash") {
    return true;
  }
  return !uid.empty() && folder != "PlayersLogs";
}

bool MayUpload(const Database& database, const std::string& uid,
               const std::vector<std::string>& file) {
  const std::string& folder = file.front();
  if (folder == "PlayersLogs") return !uid.empty() && file.size() > 2 && file[1] == uid;
  constexpr std::string_view kExtension = ".jpg";
  if (uid.empty() || file.size() != 2 || !file[1].ends_with(kExtension)) return false;
  const std::string owner = file[1].substr(0, file[1].size() - kExtension.size());
  if (folder == "GuildThumbs") {
    return Text(database.At(Path("Guilds/GuildsPlayers") / owner), "LeaderId") == uid;
  }
  return folder == "Thumbs" && owner == uid;
}

void Deny(const std::string& uid) {
  throw Refusal(uid.empty() ? kUnauthorised : kForbidden, "Permission denied");
}

}  // namespace server
