/*
 * Answers the players' guild calls: founding, changing, joining, leaving, leading, inviting,
 * listing and searching. A call that changes a guild takes a turn from a throttle, loads the
 * caller and checks their standing before it writes; LedGuild does that check for most of the
 * leader's calls, and ActOnMember adds the checks on the other member. A refusal is thrown and
 * undoes the call's writes, except in JoinGuild, which answers some outcomes with a status and the
 * guild. A guild's privacy is stored both in its profile and in an index that FetchGuilds reads,
 * so it must be changed through SetPrivacy.
 */
#include "server/functions/guilds.h"

#include <algorithm>

#include "server/base/player_text.h"
#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/functions/chat.h"
#include "server/functions/functions.h"
#include "server/functions/paging.h"
#include "server/services.h"

// The guild calls. Whoever acts is the token's player: a name, an avatar or an id in the form
// that says otherwise changes nothing, and a member's right is looked up, never taken.

namespace server {
namespace {

// The same status means different things to different calls, as the client reads them.
constexpr int kAlreadyInAGuild = 211;  // CreateGuild
constexpr int kTooFewGems = 215;
constexpr int kUpdateNotAllowed = 213;  // UpdateGuildData
constexpr int kGone = 210;              // JoinGuild
constexpr int kNotTaking = 211;
constexpr int kFull = 212;
constexpr int kInAGuildAlready = 213;
constexpr int kNotAMember = 213;  // LeaveGuild
constexpr int kInvited = 214;
constexpr int kNotAllowed = 212;        // The leader's calls about a member, and the audit log.
constexpr int kInvitedElsewhere = 209;  // GuildInvite
constexpr int kAskedToJoin = 213;
constexpr int kAlreadyInvited = 214;
constexpr int kInviteFull = 215;
constexpr int kNoSuchInvitation = 214;  // PlayerAccept_RejectGuildInvite
constexpr int kNoSuchGuild = 211;       // Accept_RejectGuildRequest, as one not led
constexpr int kTooManyCalls = 429;

// What the guild form takes.
constexpr size_t kShortestName = 3;
constexpr size_t kLongestName = 24;
constexpr size_t kLongestDescription = 150;
constexpr size_t kLongestAvatar = 24;
constexpr size_t kLongestSearch = 40;
constexpr size_t kPageSize = 20;
constexpr size_t kMostFound = 20;
// These are 32 characters, without I, O, 0 and 1. NewGuildId draws an index from 0 to 31, so a
// change in their number must change that range too.
constexpr const char* kIdLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// The names are compared with exact case and double as the index's node names.
const char* const kPrivacies[] = {"Public", "Private", "Closed"};

// Under each privacy the index maps a guild's id to that same id; PageOfGuilds turns the ids back
// into profiles.
Path IndexOf(const std::string& privacy) { return Path("Private/GuildIndex") / privacy; }

// Turns are counted by the caller's uid. ActOnMember takes one itself, so the calls built on it
// must not take a second.
void RequireTurn(const Call& call, Bucket& bucket) {
  if (!bucket.Take(call.uid, call.services.Now())) {
    throw Refusal(kTooManyCalls, "too many guild calls; wait a little");
  }
}

// Tells a field sent empty from one not sent at all, which Get's text alone does not show.
bool HasField(const Fields& form, std::string_view name) {
  return std::ranges::any_of(form, [&](const auto& field) { return field.first == name; });
}

// Returns a copy, which later writes leave as it is; UpdateGuildData compares such a copy with the
// guild after its changes. It is null when there is no such guild.
Json ProfileOf(const Services& services, const std::string& guild) {
  return services.database.At(GuildProfile(guild));
}

std::string NameOf(const Player& player) { return Text(player.MiniProfile(), "DisplayName"); }

// Callers must store the text returned here, not the one typed, since the checks hold for the
// result of CheckedText. Length is counted in characters and not bytes, so a name of three Arabic
// letters is long enough and not measured as six.
std::string ValidName(const Services& services, const std::string& typed) {
  std::string name = CheckedText(typed, TextForm::Line, kBadRequest);
  const size_t length = CountCharacters(name);
  if (length < kShortestName || length > kLongestName) {
    throw Refusal(kBadRequest, "a guild's name has 3 to 24 characters");
  }
  if (services.words.Offends(name)) throw Refusal(kBadRequest, "the name is not allowed");
  return name;
}

// There is no least length: an empty description passes, which lets a leader clear it.
std::string ValidDescription(const Services& services, const std::string& typed) {
  std::string description = CheckedText(typed, TextForm::Lines, kBadRequest);
  if (CountCharacters(description) > kLongestDescription) {
    throw Refusal(kBadRequest, "a description has at most 150 characters");
  }
  if (services.words.Offends(description)) {
    throw Refusal(kBadRequest, "the description is not allowed");
  }
  return description;
}

// The result becomes part of an index path, so nothing but the three known names may pass;
// "public" is refused.
std::string ValidPrivacy(const std::string& name) {
  for (const char* privacy : kPrivacies) {
    if (name == privacy) return name;
  }
  throw Refusal(kBadRequest, "a guild is Public, Private or Closed");
}

// Kind, picture and revision, all digits: "1#7#000".
std::string ValidAvatar(const std::string& text) {
  const std::vector<std::string> parts = Split(text, '#');
  const bool digits = std::ranges::all_of(parts, [](const std::string& part) {
    return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
  });
  // "1#7#000" splits into "1", "7" and "000": three parts, digits throughout, a first part of 0 or
  // 1, and two '#'. The number of parts is tested before parts[0] is read, and that order must
  // stay.
  if (text.size() > kLongestAvatar || parts.size() != 3 || !digits ||
      (parts[0] != "0" && parts[0] != "1") || std::ranges::count(text, '#') != 2) {
    throw Refusal(kBadRequest, "not a guild picture");
  }
  return text;
}

// Draws ids until one has no profile. Nothing reserves the id here; it is taken once CreateGuild
// writes the profile, in the same transaction.
std::string NewGuildId(Services& services) {
  for (;;) {
    std::string id;
    for (size_t i = 0; i < kGuildIdLength; ++i) id += kIdLetters[services.RandomBetween(0, 31)];
    if (ProfileOf(services, id).is_null()) return id;
  }
}

// Moves the guild from its old index node to the new one and keeps the profile in step. The
// removal must come before the insertion: when a Public guild is set to Public again, the same
// entry is deleted and then written back, while the other order would leave the guild out of the
// index. A new guild has no old privacy, so nothing is removed.
void SetPrivacy(Services& services, const std::string& guild, const std::string& privacy) {
  const std::string old = Text(ProfileOf(services, guild), "GuildPrivacy");
  if (!old.empty()) services.database.Set(IndexOf(old) / guild, nullptr);
  services.database.Set(GuildProfile(guild) / "GuildPrivacy", privacy);
  services.database.Set(IndexOf(privacy) / guild, guild);
}

// The leader's act on another member of the guild, named by the form's `<role>PlayerId`.
struct LeadersAct {
  Player leader;
  std::string guild;
  Player member;

  // Tells the member of it, and enters it in the audit log under the leader's true name.
  void Record(const char* type) {
    Services& services = leader.Context();
    Audit(services, guild, type, ActionData(member), NameOf(leader));
    NoticeFrom(services, member, guild, type);
  }
};

// Gathers the checks shared by kicking, promoting and muting. The role picks the form's field, so
// "kicked" reads "kickedPlayerId". Leaders cannot name themselves, and the target must both belong
// to the guild and still have a profile, which is checked before a Player is made for them.
LeadersAct ActOnMember(const Call& call, const std::string& role) {
  RequireTurn(call, call.services.throttles.guildActions);
  Player leader = call.Caller();
  std::string guild = LedGuild(call, leader, kNotAllowed);
  const std::string uid = call.form.Required(role + "PlayerId");
  if (uid == call.uid || !IsMember(call.services, guild, uid) ||
      !Player::Exists(call.services, uid)) {
    throw Refusal(kNotAllowed, "not another member of the guild");
  }
  return {std::move(leader), std::move(guild), Player(call.services, uid)};
}

// The form and the caller's membership are checked before the gems are spent. A refusal after that
// point still costs nothing, since the whole call is one transaction.
Json CreateGuild(const Call& call) {
  RequireTurn(call, call.services.throttles.guildActions);
  Player creator = call.Caller();
  const std::string name = ValidName(call.services, call.form.Required("guildName"));
  const std::string description =
      ValidDescription(call.services, call.form.Get("guildDescription"));
  const std::string privacy = ValidPrivacy(call.form.Required("guildPrivacy"));
  if (!GuildOfMember(creator).empty()) throw Refusal(kAlreadyInAGuild, "already in a guild");
  Services& services = call.services;
  // The price comes from the game's data and not from the form.
  const std::int64_t price = Integer(services.database.At("GameData/GuildData"), "Price");
  if (!creator.Spend(kGems, price, "create_guild")) throw Refusal(kTooFewGems, "too few gems");

  // The new profile has no GuildPrivacy yet; SetPrivacy adds it together with the index entry, and
  // so has to run after this write. The founder is admitted last, once the profile, the members,
  // the missions and the log's first entry are there.
  const std::string guild = NewGuildId(services);
  // The picture comes after, from the form's next step.
  services.database.Set(GuildProfile(guild), {{"Id", guild},
                                              {"AvatarUrl", ""},
                                              {"Name", name},
                                              {"Description", description},
                                              {"CreateDate", MakeDate(services.Now())},
                                              {"Exp", 0},
                                              {"PlayerCount", 0}});
  SetPrivacy(services, guild, privacy);
  services.database.Set(GuildMembers(guild),
                        {{"LeaderId", creator.Uid()}, {"CreatorId", creator.Uid()}});
  services.database.Set(GuildMissions(guild), FreshMissions(services, GuildWeek(services)));
  Audit(services, guild, "Create", ActionData(creator), "");
  PostInChat(services, creator, guild, std::string(kGuildCreatedNotice), 0, 0);
  Admit(services, guild, creator, Joining::kFounding);
  return ProfileOf(services, guild);
}

// Changes the fields that were sent and leaves the others. An empty name, privacy or picture
// counts as not sent, while an empty description is a real value that clears the old one. Fields
// are written one by one as they pass their checks; if a later one is refused, the transaction
// takes the earlier ones back.
Json UpdateGuildData(const Call& call) {
  RequireTurn(call, call.services.throttles.guildActions);
  const Player leader = call.Caller();
  const std::string guild = LedGuild(call, leader, kUpdateNotAllowed);
  Services& services = call.services;
  const Path profile = GuildProfile(guild);
  const Json before = ProfileOf(services, guild);
  if (const std::string name = call.form.Get("guildName"); !name.empty()) {
    services.database.Set(profile / "Name", ValidName(services, name));
  }
  if (HasField(call.form, "guildDescription")) {
    services.database.Set(profile / "Description",
                          ValidDescription(services, call.form.Get("guildDescription")));
  }
  if (const std::string privacy = call.form.Get("guildPrivacy"); !privacy.empty()) {
    SetPrivacy(services, guild, ValidPrivacy(privacy));
  }
  if (const std::string avatar = call.form.Get("avatarUrl"); !avatar.empty()) {
    services.database.Set(profile / "AvatarUrl", ValidAvatar(avatar));
  }
  // Saving the form with the same values leaves the profile equal to its copy and adds nothing to
  // the log.
  if (ProfileOf(services, guild) != before) {
    Audit(services, guild, "Update", ActionData(leader), "");
  }
  return ProfileOf(services, guild);
}

// The server decides by the guild's privacy: a public guild takes the player at once, a closed
// one gets a request, and a private one is by invitation only.
Json JoinGuild(const Call& call) {
  RequireTurn(call, call.services.throttles.guildActions);
  Player player = call.Caller();
  const std::string guild = call.form.Required("guildId");
  Services& services = call.services;
  // The form's id is checked for its shape before it is used in a path.
  if (!IsGuildId(guild) || ProfileOf(services, guild).is_null()) {
    throw Refusal(kGone, "the guild is no longer");
  }
  if (!GuildOfMember(player).empty()) throw Refusal(kInAGuildAlready, "already in a guild");
  const Json pending = PendingOf(services, guild, player.Uid());
  // These answer with the guild as it stands, which the row draws again.
  const auto refuse = [&](int status) {
    call.status = status;
    return ProfileOf(services, guild);
  };
  // A waiting invitation is answered through PlayerAccept_RejectGuildInvite, not by joining. A
  // waiting request does not stop the player here: if the guild has turned public since, they are
  // admitted below.
  if (pending.is_object() && !Flag(pending, "IsRequest")) return refuse(kInvited);
  // With room for 30, a guild of 29 takes one more and a guild of 30 refuses.
  if (Integer(ProfileOf(services, guild), "PlayerCount") >= MostGuildMembers(services)) {
    return refuse(kFull);
  }
  const std::string privacy = Text(ProfileOf(services, guild), "GuildPrivacy");
  if (privacy == "Private") return refuse(kNotTaking);
  if (privacy == "Closed") {
    // Asking again while a request waits adds no second one and gets the same answer as the first
    // time.
    if (pending.is_null()) {
      try {
        AddPending(services, guild, player, Pending::kRequest);
      } catch (const Refusal&) {
        // The refusal is caught, so it no longer rolls the transaction back: this relies on
        // AddPending refusing before it writes.
        return refuse(kNotTaking);
      }
    }
    return ProfileOf(services, guild);
  }
  Admit(services, guild, player);
  return ProfileOf(services, guild);
}

Json LeaveGuild(const Call& call) {
  RequireTurn(call, call.services.throttles.guildActions);
  Player player = call.Caller();
  const std::string guild = call.form.Required("guildId");
  // The player's statistics decide here, not GuildOfMember, so that a player whose statistics name
  // a guild they are no longer in gets as far as the repair below.
  if (!IsGuildId(guild) || Text(player.Stats(), kGuildId) != guild) {
    throw Refusal(kNotAMember, "not a member of this guild");
  }
  // Statistics that name a guild which no longer has the player are only set right.
  if (GuildOfMember(player).empty()) {
    player.SetStat(kGuildId, "");
    return {};
  }
  Audit(call.services, guild, "Leave", ActionData(player), "");
  Release(call.services, guild, player);
  return {};
}

// The act keeps the member after the release, so they can still be told of it and named in the
// log.
Json KickFromGuild(const Call& call) {
  LeadersAct act = ActOnMember(call, "kicked");
  Release(call.services, act.guild, act.member);
  act.Record("Kick");
  return {};
}

Json PromoteGuildPlayer(const Call& call) {
  LeadersAct act = ActOnMember(call, "promoted");
  // The lead has changed hands by the time the act is recorded, but the act still holds the old
  // leader, so the log names the one who gave it away.
  HandLead(call.services, act.guild, act.member.Uid());
  act.Record("Promote");
  return {};
}

Json Mute(const Call& call, bool muted) {
  LeadersAct act = ActOnMember(call, "muted");
  const Path mark = GuildMembers(act.guild) / "MutedPlayers" / act.member.Uid();
  // Stops when nothing would change, so a repeat sends no notice and adds no log entry. Muting a
  // marked member compares false with false, and unmuting an unmarked one true with true; both
  // return here.
  if (call.services.database.At(mark).is_null() == !muted) return {};
  // Writing null removes the mark, so an unmuted member has none, which is what the test above
  // reads.
  call.services.database.Set(mark, muted ? Json(true) : Json());
  act.Record(muted ? "Mute" : "Unmute");
  return {};
}

Json MuteGuildPlayer(const Call& call) { return Mute(call, true); }
Json UnmuteGuildPlayer(const Call& call) { return Mute(call, false); }

// Any other spelling, such as "true", is refused rather than taken for a rejection.
bool Accepted(const Call& call) {
  const std::string accepted = call.form.Required("accepted");
  if (accepted != "True" && accepted != "False") throw Refusal(kBadRequest, "True or False");
  return accepted == "True";
}

Json AcceptRejectGuildRequest(const Call& call) {
  RequireTurn(call, call.services.throttles.guildActions);
  Player leader = call.Caller();
  const std::string guild = call.form.Required("guildId");
  if (!IsGuildId(guild)) throw Refusal(kNoSuchGuild, "no such guild");
  // A missing player id or a bad answer is refused while the arguments are worked out, before
  // AnswerRequest starts.
  AnswerRequest(call.services, leader, guild, call.form.Required("invitedPlayerId"),
                Accepted(call));
  return {};
}

// The form names the guild alone; the invitation answered is the token player's own, so nobody can
// answer for another.
Json PlayerAcceptRejectGuildInvite(const Call& call) {
  RequireTurn(call, call.services.throttles.guildActions);
  Player player = call.Caller();
  const std::string guild = call.form.Required("guildId");
  if (!IsGuildId(guild)) throw Refusal(kNoSuchInvitation, "no such guild");
  AnswerInvitation(call.services, player, guild, Accepted(call));
  return {};
}

// The checks run from the player to the guild, and the first that fails sets the status: 212 for
// no such player, 209 for one already in a guild, 213 or 214 for something that waits already, 215
// for a full guild.
Json GuildInvite(const Call& call) {
  RequireTurn(call, call.services.throttles.guildActions);
  const Player leader = call.Caller();
  const std::string guild = LedGuild(call, leader, kNotAllowed);
  const std::string uid = call.form.Required("invitedPlayerId");
  if (uid == call.uid || !Player::Exists(call.services, uid)) {
    throw Refusal(kNotAllowed, "no such player to invite");
  }
  Player invited(call.services, uid);
  if (!GuildOfMember(invited).empty()) throw Refusal(kInvitedElsewhere, "the player is in a guild");
  const Json pending = PendingOf(call.services, guild, uid);
  if (pending.is_object()) {
    // A waiting request and a waiting invitation share one record, told apart by IsRequest; the
    // status lets the client tell the leader which it is.
    throw Refusal(Flag(pending, "IsRequest") ? kAskedToJoin : kAlreadyInvited,
                  "a request or an invitation waits already");
  }
  if (Integer(ProfileOf(call.services, guild), "PlayerCount") >= MostGuildMembers(call.services)) {
    throw Refusal(kInviteFull, "the guild is full");
  }
  AddPending(call.services, guild, invited, Pending::kInvitation);
  return {};
}

// Works on the caller's own list of notices. An id that is not in it changes nothing and still
// succeeds, so the call can be repeated.
Json DeleteGuildMessage(const Call& call) {
  Player player = call.Caller();
  const std::string id = call.form.Required("messageId");
  const Path notices = "Notifications/GuildMessages/Data";
  Json kept = Json::array();
  for (const Json& notice : player.Get(notices)) {
    if (Text(notice, "MessageId") != id) kept.push_back(notice);
  }
  player.Set(notices, kept);
  return {};
}

// Takes both kinds of item: ids from the privacy index, and whole profiles from the list of all
// guilds or from a search.
Json PageOfGuilds(const Services& services, const Page& page, const std::string& filter) {
  Json guilds = Json::array();
  for (const Json& item : page.items) {
    // The two branches yield a temporary Json, which the const reference keeps alive to the end of
    // the loop's pass.
    const Json& profile = item.is_string() ? ProfileOf(services, item) : item;
    // An id without a profile is dropped, so a page may hold fewer than 20 guilds and still have a
    // key to the next one.
    if (profile.is_object()) guilds.push_back(profile);
  }
  return {{"Data", guilds}, {"NextPageKey", page.nextKey}, {"FilteredGuildPrivacy", filter}};
}

// Any filter other than a privacy lists all guilds.
Json FetchGuilds(const Call& call) {
  RequireTurn(call, call.services.throttles.guildReads);
  // Called for its refusal alone: a caller without a profile gets no list.
  call.Caller();
  std::string filter = call.form.Get("guildPrivacy");
  // "Closed" stays as it is, while "closed" or an empty field becomes "All"; the reply returns the
  // filter that was used.
  if (std::ranges::find(kPrivacies, filter) == std::end(kPrivacies)) filter = "All";
  const Json& children =
      call.services.database.At(filter == "All" ? Path("Guilds/GuildsProfiles") : IndexOf(filter));
  const Page page = PageOf(children, call.form.Get("lastKey"), kPageSize, From::kOldest);
  return PageOfGuilds(call.services, page, filter);
}

// Ids show as "ABCD-EFGH", so the dash and the letters' case do not count; a text that is no id
// finds the guilds whose names hold it.
Json SearchGuilds(const Call& call) {
  RequireTurn(call, call.services.throttles.guildReads);
  call.Caller();
  const std::string text = Trimmed(call.form.Get("searchText"));
  if (text.empty() || CountCharacters(text) > kLongestSearch) {
    throw Refusal(kBadRequest, "search for 1 to 40 characters");
  }
  std::string id;
  for (char c : text) {
    // "abcd-efgh" becomes "ABCDEFGH". Other characters are kept, so a text that is no id fails
    // IsGuildId below.
    if (c != '-' && c != ' ') id += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
  }
  Page found;
  // A guild found by its id comes first and counts towards the limit of 20.
  if (IsGuildId(id) && ProfileOf(call.services, id).is_object()) {
    found.items.push_back(ProfileOf(call.services, id));
  }
  const std::string wanted = LowerCase(text);
  const Json& profiles = call.services.database.At("Guilds/GuildsProfiles");
  // Goes through the profiles themselves and not an index, so guilds of every privacy are found.
  // The walk ends at 20 hits or at the last guild, so a rare name costs a pass over all of them.
  for (auto guild = profiles.begin(); profiles.is_object() && guild != profiles.end(); ++guild) {
    if (found.items.size() >= kMostFound) break;
    // The guild already found by its id is skipped, as its name may hold the text too and would
    // list it twice.
    if (guild.key() != id && LowerCase(Text(*guild, "Name")).find(wanted) != std::string::npos) {
      found.items.push_back(*guild);
    }
  }
  return PageOfGuilds(call.services, found, "Search");
}

// Open to the guild's leader alone, and paged from the newest entry back, unlike the guild lists,
// which start from the oldest.
Json FetchAuditLog(const Call& call) {
  RequireTurn(call, call.services.throttles.guildReads);
  const Player leader = call.Caller();
  const std::string guild = LedGuild(call, leader, kNotAllowed);
  const Page page = PageOf(call.services.database.At(GuildAudit(guild) / "Entries"),
                           call.form.Get("lastKey"), kPageSize, From::kNewest);
  return {{"NextPageKey", page.nextKey}, {"Data", page.items}};
}

}  // namespace

// Returns the form's guild id once its shape, the player's membership and the lead have been
// checked. `leader` must be the call's own player, as membership is read from it and the lead is
// compared with call.uid. The status is the caller's choice because clients read it by call:
// UpdateGuildData passes 213, the other calls above 212.
std::string LedGuild(const Call& call, const Player& leader, int status) {
  const std::string guild = call.form.Required("guildId");
  if (!IsGuildId(guild) || GuildOfMember(leader) != guild ||
      LeaderOf(call.services, guild) != call.uid) {
    throw Refusal(status, "only the guild's leader may");
  }
  return guild;
}

void AddGuildFunctions(Services& services) {
  Functions& functions = services.functions;
  // All of these keep the default of a required token, on which the calls rely: they take call.uid
  // as the player who acts. The names are the ones requested in the path, so the underscores in
  // some of them have to stay.
  functions.Add("CreateGuild", CreateGuild);
  functions.Add("UpdateGuildData", UpdateGuildData);
  functions.Add("JoinGuild", JoinGuild);
  functions.Add("LeaveGuild", LeaveGuild);
  functions.Add("KickFromGuild", KickFromGuild);
  functions.Add("PromoteGuildPlayer", PromoteGuildPlayer);
  functions.Add("MuteGuildPlayer", MuteGuildPlayer);
  functions.Add("UnmuteGuildPlayer", UnmuteGuildPlayer);
  functions.Add("Accept_RejectGuildRequest", AcceptRejectGuildRequest);
  functions.Add("PlayerAccept_RejectGuildInvite", PlayerAcceptRejectGuildInvite);
  functions.Add("GuildInvite", GuildInvite);
  functions.Add("DeleteGuildMessage", DeleteGuildMessage);
  functions.Add("FetchGuilds", FetchGuilds);
  functions.Add("SearchGuilds", SearchGuilds);
  functions.Add("FetchAuditLog", FetchAuditLog);
  AddGuildMembersAtWork(services);
  AddGuildWeeks(services);
}

}  // namespace server
