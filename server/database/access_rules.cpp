#include "server/database/access_rules.h"

#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/database/database.h"
#include "server/database/inboxes.h"

namespace server {
namespace {

struct Attempt {
  const Json& OwnStats() const { return database.At(Path("Users-V2") / uid / "ProfileStats"); }

  const Database& database;
  const std::string& uid;
  const Path& path;
  const Json& value;  // Null for a read or a removal.
  std::string named;  // The key that the pattern's last "*" stands for.
  bool exact;         // At the pattern's own location, not below it.
};

bool Nobody(const Attempt&) { return false; }
bool Anyone(const Attempt&) { return true; }
bool Players(const Attempt& a) { return !a.uid.empty(); }
bool Removal(const Attempt& a) { return a.exact && a.value.is_null(); }
bool AText(const Attempt& a) { return a.exact && a.value.is_string(); }
bool ANumber(const Attempt& a) { return a.exact && a.value.is_number_integer(); }

// A profile is written whole only once. Its statistics mark it as existing, so none of them may be
// written on their own before that.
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
  return pair[1] == a.uid && !a.exact && open;
}

// Only at the list itself, of which the gate shows and changes the caller's own invitations alone.
bool Inviters(const Attempt& a) { return Players(a) && a.exact; }
// And only a friend of its owner may leave invitations there; anyone may take theirs away.
bool Friends(const Attempt& a) {
  return Inviters(a) &&
         (!AddsInvitations(a.uid, a.database.At(a.path), a.value) || AreFriends(a, a.named));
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
    {"Users-V2/$me/ProfileData/MiniProfile/AvatarUrl",      Players,      AText},
    {"Users-V2/$me/ProfileData/MiniProfile/BioStatus",      Players,      AText},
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

bool Match(const char* pattern, Attempt& attempt) {
  const std::vector<std::string> keys = Split(pattern, '/');
  if (keys.size() > attempt.path.Depth()) return false;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == "*") {
      attempt.named = attempt.path[i];
    } else if (attempt.path[i] != (keys[i] == "$me" ? attempt.uid : keys[i])) {
      return false;
    }
  }
  attempt.exact = keys.size() == attempt.path.Depth();
  return true;
}

bool Allowed(Attempt attempt, bool (*Rule::*right)(const Attempt&)) {
  return std::any_of(std::begin(kRules), std::end(kRules), [&](const Rule& rule) {
    return Match(rule.pattern, attempt) && (rule.*right)(attempt);
  });
}

}  // namespace

bool MayRead(const Database& database, const std::string& uid, const Path& path) {
  return Allowed({database, uid, path, nullptr, {}, false}, &Rule::read);
}

bool MayWrite(const Database& database, const std::string& uid, const Path& path,
              const Json& value) {
  return Allowed({database, uid, path, value, {}, false}, &Rule::write);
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
