/*
 * Decides what a player may see and change in another player's list of invitations. Small
 * predicates judge single members, a table ties each predicate to a member's name, and
 * IsInvitationFrom applies the table to a whole invitation. The public functions filter, compare
 * or merge lists by the text in "SenderId". They work only on the values handed to them, so
 * loading the inbox and storing the result is the caller's part.
 */
#include "server/database/inboxes.h"

#include <algorithm>
#include <map>

#include "server/base/player_text.h"

namespace server {
namespace {

constexpr const char* kList = "Value";
constexpr std::int64_t kInvitationTypes = 3;  // Friendly, competitive and quick.
constexpr std::int64_t kPending = 0;
// A sender's share of one inbox: a friendly invitation lives twenty seconds, a partner invitation
// as long as its handshake, and one player has only so many open at a time.
constexpr size_t kMostFromOneSender = 4;
// Counted in bytes, so a text outside ASCII reaches it with fewer letters.
constexpr size_t kLongestText = 256;

bool AText(const Json& value) {
  return value.is_string() && value.get_ref<const std::string&>().size() <= kLongestText;
}
// A name that the other player reads: stored as the server stores names, or empty.
bool AName(const Json& value) {
  if (!AText(value)) return false;
  const std::string& name = value.get_ref<const std::string&>();
  // A name that trimming would change is refused, not corrected.
  return name.empty() || (TrimmedText(name) == name && TextFault(name, TextForm::Line).empty());
}
bool AnAvatar(const Json& value) {
  return AText(value) && IsAvatarString(value.get_ref<const std::string&>());
}
bool ABoolean(const Json& value) { return value.is_boolean(); }
bool AnInteger(const Json& value) { return value.is_number_integer(); }
bool AType(const Json& value) {
  // The integer check matters: 1.5 would pass the range alone. With it, 0, 1 and 2 pass and 3 does
  // not.
  return value.is_number_integer() && value >= 0 && value < kInvitationTypes;
}
// Without the integer check 0.0 would pass too, as it compares equal to 0.
bool Pending(const Json& value) { return value.is_number_integer() && value == kPending; }
bool ADate(const Json& value) {
  return value.is_object() && value.size() == 1 && Child(value, "value").is_number_integer();
}

// The members of an invitation, and what each may hold.
const std::map<std::string, bool (*)(const Json&)> kMembers = {
    {"Id", AnInteger},      {"InvitationType", AType},
    {"TimeCreated", ADate}, {"Status", Pending},
    {"TierId", AText},      {"IsComplex", ABoolean},
    {"SenderName", AName},  {"AvatarUrl", AnAvatar},
    {"SenderId", AText},    {"SenderOnlineVersion", AText},
    {"RoomName", AName},
};

// Looks at the sender alone and not at the form, so a malformed entry of theirs still shows in
// their view and can still be removed by their write.
bool IsFrom(const std::string& uid, const Json& invitation) {
  return invitation.is_object() && Text(invitation, "SenderId") == uid;
}

bool IsInvitationFrom(const std::string& uid, const Json& invitation) {
  // Only these two and the sender are required. The other members may be missing, but must fit the
  // table when present.
  if (!IsFrom(uid, invitation) || !invitation.contains("Id") ||
      !invitation.contains("InvitationType")) {
    return false;
  }
  // One unknown member refuses the whole invitation, so a sender cannot leave other data in
  // somebody's inbox.
  return std::ranges::all_of(invitation.items(), [](const auto& member) {
    const auto kind = kMembers.find(member.key());
    return kind != kMembers.end() && kind->second(member.value());
  });
}

// The shared empty array outlives the call, so a reference can be returned either way. The other
// result points into `inbox` and holds only as long as that does.
const Json& ListOf(const Json& inbox) {
  static const Json empty = Json::array();
  const Json& list = Child(inbox, kList);
  return list.is_array() ? list : empty;
}

// An empty list removes the member instead of storing [], and an inbox left with no members
// becomes null. Members beside the list survive.
Json WithList(Json inbox, const Json& list) {
  if (!inbox.is_object()) inbox = Json::object();
  if (list.empty()) {
    inbox.erase(kList);
  } else {
    inbox[kList] = list;
  }
  return inbox.empty() ? Json() : inbox;
}

}  // namespace

bool IsAnothersInbox(const std::string& uid, const Path& path) {
  // The depth is asked before the keys, as indexing is unchecked. For "ann", "Game-Invites/bob/In"
  // matches, but "Game-Invites/ann/In" and anything deeper do not.
  return !uid.empty() && path.Depth() == 3 && path[0] == "Game-Invites" && path[2] == "In" &&
         path[1] != uid && path[1] != "Competitive";
}

Json SendersView(const std::string& uid, const Json& inbox) {
  Json own = Json::array();
  std::ranges::copy_if(ListOf(inbox), std::back_inserter(own),
                       [&](const Json& invitation) { return IsFrom(uid, invitation); });
  // Built on a new object, so whatever else the inbox holds beside its list is not shown.
  return WithList(Json::object(), own);
}

bool OpensHandshake(const std::string& uid, const Json& record) {
  return record.is_null() || IsInvitationFrom(uid, record);
}

bool AddsInvitations(const std::string& uid, const Json& before, const Json& after) {
  const Json& kept = ListOf(before);
  return std::ranges::any_of(ListOf(after), [&](const Json& invitation) {
    // Whole values are compared: an invitation with one member changed counts as added, while a
    // second copy of one already there does not.
    return IsFrom(uid, invitation) && std::ranges::find(kept, invitation) == kept.end();
  });
}

std::optional<Json> SendersEdit(const std::string& uid, const Json& inbox, const Json& view) {
  // Null is accepted as well as a list, and withdraws everything that the sender had there.
  const bool aList = view.is_object() && view.size() == 1 && Child(view, kList).is_array();
  if (!view.is_null() && !aList) return std::nullopt;
  const Json& written = ListOf(view);
  // The share counts kept and new invitations together, since the view replaces all of theirs:
  // four kept and one new are refused.
  if (written.size() > kMostFromOneSender || !std::ranges::all_of(written, [&](const Json& item) {
        return IsInvitationFrom(uid, item);
      })) {
    return std::nullopt;
  }
  // What they kept stays in its place, what they left out goes, and what is new comes last.
  std::vector<Json> fresh(written.begin(), written.end());
  Json list = Json::array();
  for (const Json& invitation : ListOf(inbox)) {
    if (!IsFrom(uid, invitation)) {
      // Each match uses up one copy in `fresh`, so duplicates pair off one to one and only new
      // ones remain. With an inbox of a1, b1, a2 and a view of a2, a3 from a, a1 is dropped, b1
      // and a2 stay, and a3 is appended.
      list.push_back(invitation);
    } else if (const auto kept = std::ranges::find(fresh, invitation); kept != fresh.end()) {
      list.push_back(invitation);
      fresh.erase(kept);
    }
  }
  for (Json& invitation : fresh) list.push_back(std::move(invitation));
  return WithList(inbox, list);
}

}  // namespace server
