/*
 * Runs guild scenarios against a server over HTTP: founding, joining, requests and invitations,
 * leading, leaving, lists, audit log, pinned messages, weekly missions, seeded players, floods and
 * races. Guilds sets the prices and limits and wraps the client's calls. A test sends a call,
 * checks its status, then reads the database nodes to see that the guild's side and the player's
 * side agree. GuildWeeks and SeededMembers wait in real time for what the server does by itself,
 * while GuildFlood and GuildRaces call it from several threads. The clock now_ and the accounts
 * belong to one test's fixture, and tests move the clock by hand to make time pass.
 */
#include <barrier>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "server/base/text.h"
#include "tests/server/server_fixture.h"
#include "tests/server/time_limit.h"

namespace server {
namespace {

// Added to now_ to carry a test into the next mission week.
constexpr std::int64_t kWeekMs = 7 * kDayMs;

// Each helper below sends one client call or reads one node. The calls return the raw response, so
// that a test can expect a refusal as easily as a success.
class Guilds : public ServerTest {
 protected:
  // The numbers are small so that tests reach the limits quickly: a guild is full at three players
  // and costs 100 gems. The start lies two days before kMidnight, so the tests begin in week 0 and
  // a jump of kWeekMs lands in week 1.
  Guilds() {
    Set("GameData/GuildData", {{"MaxPlayer", 3},
                               {"Price", 100},
                               {"StartTime", MakeDate(kMidnight - 2 * kDayMs)},
                               {"LevelsExperience", {100, 300}},
                               {"WeeklyMissions", Json::parse(kMissions)}});
  }

  // One entry per week, in order. Weeks 0 and 1 differ in their mission's id, which is how a test
  // tells that the week has turned.
  static constexpr const char* kMissions = R"([
    {"Missions": [{"Id": "w0_play", "Criteria": "play", "Target": 2, "SeasonPassEXP": 50}]},
    {"Missions": [{"Id": "w1_wins", "Criteria": "wins", "Target": 1, "SeasonPassEXP": 70}]},
    {"Missions": []}, {"Missions": []}])";

  // Each from an address of its own, as new accounts from one are few.
  Account Named(const std::string& name, int gems = 0) {
    // players_ goes up before each use, so no two accounts of a test share an address. A failed
    // sign-up is recorded and an empty account stands in, because an ASSERT cannot be used in a
    // function that returns a value.
    const std::optional<Account> made = GuestFrom(SpreadAddress(++players_));
    EXPECT_TRUE(made);
    const Account player = made.value_or(Account{});
    // PlayerName is "X" while the display name set below is the real one. A test that finds
    // "Layla" in the audit log thus knows the name came from the mini-profile, neither from here
    // nor from the form.
    const char* profile = R"({"ProfileStats": {"Coins": 0}, "PlayerInfo": {"PlayerName": "X"}})";
    EXPECT_EQ(Http("PUT", "/db/" + player.Node() + ".json?auth=" + player.token, profile).status,
              200);
    Set(player.Node() + "/ProfileData/MiniProfile/DisplayName", name);
    Set(player.Node() + "/ProfileStats/Gems", gems);
    return player;
  }

  // The leader needs at least 100 gems and must be in no guild yet. Returns the new guild's id,
  // which also serves as the id of its chat thread.
  std::string Create(const Account& leader, const std::string& privacy = "Public",
                     const std::string& name = "Marble Kings") {
    return Reply(leader, "CreateGuild",
                 {{"guildName", name},
                  {"guildDescription", "We play every night"},
                  {"guildPrivacy", privacy},
                  {"playerAvatarUrl", "1#1#000"},
                  {"playerName", "forged"}})["Id"];
  }

  // Status 200 has two meanings: an open guild takes the player at once, a closed one only keeps a
  // request. Tests tell them apart by the player's GuildId or by Pending().
  Response Join(const Account& player, const std::string& guild) {
    return Call(player, "JoinGuild",
                {{"guildId", guild}, {"playerName", "x"}, {"playerAvatarUrl", "y"}});
  }

  // The role builds the field names: "kicked" gives kickedPlayerId, kickedPlayerName and
  // kickedPlayerAvatarUrl. Only the two ids are true; the names are forged, so a right name in the
  // audit log must be the server's own.
  Response About(const Account& actor, const std::string& function, const std::string& role,
                 const std::string& guild, const Account& member) {
    return Call(actor, function,
                {{"guildId", guild},
                 {role + "PlayerName", "forged"},
                 {role + "PlayerAvatarUrl", "forged"},
                 {role + "PlayerId", member.uid},
                 {"auditerName", "forged"}});
  }

  // A leader uses this for both kinds of entry: it accepts or rejects a player's request, and with
  // accepted false it also withdraws an invitation the guild has sent. The flag travels as the
  // text "True" or "False".
  Response Answer(const Account& leader, const std::string& guild, const Account& player,
                  bool accepted) {
    return Call(leader, "Accept_RejectGuildRequest",
                {{"guildId", guild},
                 {"invitedPlayerName", "x"},
                 {"invitedPlayerAvatarUrl", "y"},
                 {"invitedPlayerId", player.uid},
                 {"accepted", accepted ? "True" : "False"}});
  }

  // The two ids are enough for the server: the test of the seeded players sends no name or avatar
  // and is still answered with 200.
  Response Invite(const Account& leader, const std::string& guild, const Account& player) {
    return Call(leader, "GuildInvite",
                {{"guildId", guild},
                 {"invitedPlayerId", player.uid},
                 {"invitedplayerName", "x"},
                 {"invitedplayerAvatarUrl", "y"}});
  }

  // The form has no player id, since the one who answers is the caller, known by the token.
  Response AnswerInvitation(const Account& player, const std::string& guild, bool accepted) {
    return Call(player, "PlayerAccept_RejectGuildInvite",
                {{"guildId", guild},
                 {"invitedPlayerName", "x"},
                 {"invitedPlayerAvatarUrl", "y"},
                 {"accepted", accepted ? "True" : "False"}});
  }

  // The guild's entries about players, in the order of their keys, as the leader's list has them.
  std::vector<std::pair<std::string, bool>> Pending(const std::string& guild) {
    // Each pair is a player's id and whether the player asked: true for a request, false for an
    // invitation from the guild.
    std::vector<std::pair<std::string, bool>> pending;
    // Kept in a local because items() refers to the object it is called on, and before C++23 a
    // temporary would be gone when the loop starts. A guild with nothing waiting reads as null,
    // over which the loop makes no turn.
    const Json entries = Get("Guilds/RequestsV2/" + guild);
    for (const auto& [key, entry] : entries.items()) {
      pending.emplace_back(entry["GuildPlayerActionData"]["UserId"], entry["IsRequest"]);
    }
    return pending;
  }
  // Holds GuildRequests and GuildMessages, each with its list under Data. A part whose list has
  // run empty reads as null, not as an empty list.
  Json Notices(const Account& player) { return Get(player.Node() + "/Notifications"); }
  // The ids are the keys under Players. This is the membership as the guild has it; the player's
  // own side is ProfileStats/GuildId, and tests compare the two.
  std::vector<std::string> Members(const std::string& guild) {
    std::vector<std::string> members;
    const Json players = Get("Guilds/GuildsPlayers/" + guild + "/Players");
    for (const auto& [uid, _] : players.items()) members.push_back(uid);
    return members;
  }
  // The entries come in the order of their keys, which follows time, so a test can compare the
  // whole history with a list.
  std::vector<std::string> AuditTypes(const std::string& guild) {
    std::vector<std::string> types;
    const Json entries = Get("Guilds/AuditLog/" + guild + "/Entries");
    for (const auto& [key, entry] : entries.items()) types.push_back(entry["AuditType"]);
    return types;
  }

  // Accounts made so far in this test. GoogleTest builds a new fixture for each test, so the count
  // starts at 0 again.
  int players_ = 0;
};

// The price of 100 is taken from 150 gems, and afterwards each node a guild consists of is read
// back: profile, players, missions, audit log and chat.
TEST_F(Guilds, CreatingChargesTheGemsAndWritesEveryNodeBeforeTheMembership) {
  const Account leader = Named("Layla", 150);
  // The spaces around the name are there to be trimmed, and the tags in the description are there
  // to come back unchanged.
  const Json guild = Reply(leader, "CreateGuild",
                           {{"guildName", "  Marble Kings "},
                            {"guildDescription", "<b>We</b> play"},
                            {"guildPrivacy", "Closed"},
                            {"playerAvatarUrl", "1#1#000"},
                            {"playerName", "forged"}});
  const std::string id = guild["Id"];
  EXPECT_EQ(id.size(), 8u);
  EXPECT_EQ(guild["AvatarUrl"], "");
  EXPECT_EQ(guild["Name"], "Marble Kings");
  EXPECT_EQ(guild["Description"], "<b>We</b> play");
  EXPECT_EQ(guild["GuildPrivacy"], "Closed");
  EXPECT_EQ(guild["PlayerCount"], 1);
  EXPECT_EQ(guild["CreateDate"]["value"], now_.load());
  EXPECT_EQ(Get("Guilds/GuildsProfiles/" + id), guild);
  EXPECT_EQ(Stat(leader, "Gems"), 50);
  EXPECT_EQ(Stat(leader, "GuildId"), id);
  const Json members = Get("Guilds/GuildsPlayers/" + id);
  EXPECT_EQ(members["LeaderId"], leader.uid);
  EXPECT_EQ(members["CreatorId"], leader.uid);
  EXPECT_EQ(Members(id), std::vector<std::string>{leader.uid});
  // The missions start from the set of week 0 with no progress, copied by id only: target and
  // reward stay in the settings.
  EXPECT_EQ(Get("Guilds/Missions/" + id),
            R"({"WeeklyMissions": [{"Id": "w0_play", "Progress": 0, "IsComplete": false}],
                "CurrentWeekIndex": 0})"_j);
  const Json audit = Get("Guilds/AuditLog/" + id + "/LastAuditLog");
  EXPECT_EQ(audit["AuditType"], "Create");
  EXPECT_EQ(audit["GuildPlayerActionData"]["PlayerName"], "Layla");
  EXPECT_EQ(AuditTypes(id), std::vector<std::string>{"Create"});
  const Json message = Get("Chat-Threads/Messages_V3/" + id + "/LastMessage");
  EXPECT_EQ(message["Message"], "Localized-Guild-Created");
  EXPECT_EQ(message["UserId"], leader.uid);

  // A second guild, too few gems, and texts that the form would not take change nothing.
  const Account poor = Named("Omar", 99);
  struct Case {
    const Account& caller;
    std::string name, privacy;
    int status;
  };
  // The cases also fix the order of the checks. The leader has only 50 gems left, yet gets 211 for
  // being in a guild, not 215 for the price. Omar is one gem short and gets 215, but a bad form
  // gives 400 first: "  ab  " is two letters once trimmed, 25 letters are too many, and "All" is a
  // filter for lists, not a privacy.
  for (const Case& c : std::vector<Case>{{leader, "Another", "Public", 211},
                                         {poor, "Omar's", "Public", 215},
                                         {poor, "  ab  ", "Public", 400},
                                         {poor, std::string(25, 'x'), "Public", 400},
                                         {poor, "Omar's", "All", 400}}) {
    EXPECT_EQ(Call(c.caller, "CreateGuild",
                   {{"guildName", c.name}, {"guildDescription", ""}, {"guildPrivacy", c.privacy}})
                  .status,
              c.status)
        << c.name << " " << c.privacy;
  }
  // A refused call must neither take gems nor leave a profile behind, so the one guild from above
  // is still alone.
  EXPECT_EQ(Stat(poor, "Gems"), 99);
  EXPECT_EQ(Get("Guilds/GuildsProfiles").size(), 1u);
}

// Every leader's call, from a member, from someone outside and from the leader of another guild
// naming this one, is refused with the status the client reads as "not allowed", and changes
// nothing; the names in the audit log are the server's, whatever the form says.
TEST_F(Guilds, OnlyTheLeaderActsAndTheAuditNamesTheTrueActor) {
  const Account leader = Named("Layla", 100);
  const Account member = Named("Sami");
  const Account other = Named("Omar");
  const Account outsider = Named("Nour", 100);
  const std::string guild = Create(leader);
  ASSERT_EQ(Join(member, guild).status, 200);
  ASSERT_EQ(Join(other, guild).status, 200);
  // The outsider leads a guild too, so a check that only asks whether the caller is some guild's
  // leader would let these calls through.
  Create(outsider, "Public", "Elsewhere");
  // Taken after the last change of the setup. It covers the audit log as well, so a refused call
  // that still wrote an entry would show.
  const Json before = Get("Guilds");

  // Made before the cases because their lambdas hold it by reference, as they do the guild's id
  // and the accounts.
  const Fields message = {{"guildId", guild}, {"message", R"({"MessageId": "x"})"}};
  struct Case {
    std::string function;
    std::function<Response(const Account&)> call;
    int status;
  };
  // The expected status depends on the function: 213 for changing the guild's data, 211 for
  // answering a request, 212 for the others.
  const std::vector<Case> cases = {
      {"UpdateGuildData",
       [&](const Account& a) {
         return Call(a, "UpdateGuildData", {{"guildId", guild}, {"guildName", "Taken"}});
       },
       213},
      {"KickFromGuild",
       [&](const Account& a) { return About(a, "KickFromGuild", "kicked", guild, other); }, 212},
      {"PromoteGuildPlayer",
       [&](const Account& a) { return About(a, "PromoteGuildPlayer", "promoted", guild, other); },
       212},
      {"MuteGuildPlayer",
       [&](const Account& a) { return About(a, "MuteGuildPlayer", "muted", guild, other); }, 212},
      {"GuildInvite", [&](const Account& a) { return Invite(a, guild, Named("New")); }, 212},
      {"Accept_RejectGuildRequest",
       [&](const Account& a) { return Answer(a, guild, other, false); }, 211},
      {"FetchAuditLog",
       [&](const Account& a) {
         return Call(a, "FetchAuditLog", {{"lastKey", ""}, {"guildId", guild}});
       },
       212},
      {"PinMessage", [&](const Account& a) { return Call(a, "PinMessage", message); }, 212},
      {"UnpinMessage",
       [&](const Account& a) { return Call(a, "UnpinMessage", {{"guildId", guild}}); }, 212},
  };
  for (const Case& c : cases) {
    for (const Account* actor : {&member, &outsider}) {
      EXPECT_EQ(c.call(*actor).status, c.status) << c.function << " by " << actor->uid;
    }
  }
  EXPECT_EQ(Get("Guilds"), before);
  EXPECT_EQ(Get("Guilds/RequestsV2/" + guild), nullptr);
  // Nor do members read what is the leader's.
  for (const std::string node : {"RequestsV2/", "AuditLog/"}) {
    // Reads the nodes straight from the database with each one's token. The leader gets 200 even
    // where nothing is waiting, so the 403 for the member is about rights, not about an empty
    // node.
    const std::string path = "/db/Guilds/" + node + guild + ".json?auth=";
    EXPECT_EQ(Http("GET", path + member.token).status, 403) << node;
    EXPECT_EQ(Http("GET", path + leader.token).status, 200) << node;
  }

  // The same call that was refused above now succeeds from the leader, which shows that the
  // refusals were not due to a bad form.
  ASSERT_EQ(About(leader, "KickFromGuild", "kicked", guild, other).status, 200);
  const Json kick = Get("Guilds/AuditLog/" + guild + "/LastAuditLog");
  EXPECT_EQ(kick["AuditType"], "Kick");
  EXPECT_EQ(kick["AuditerName"], "Layla");
  EXPECT_EQ(kick["GuildPlayerActionData"]["PlayerName"], "Omar");
  EXPECT_EQ(kick["GuildPlayerActionData"]["UserId"], other.uid);
  // Oneself, and one who is no longer a member, cannot be acted on.
  EXPECT_EQ(About(leader, "KickFromGuild", "kicked", guild, leader).status, 212);
  EXPECT_EQ(About(leader, "MuteGuildPlayer", "muted", guild, other).status, 212);
}

// The steps build on each other: the member is muted, unmuted and made leader, then removes the
// one who led before. After each step the guild's node is checked, and at the end the notices and
// the audit log must tell the same story.
TEST_F(Guilds, KicksMutesAndPromotionsKeepMembersNoticesAndTheLeadInStep) {
  const Account leader = Named("Layla", 100);
  const Account member = Named("Sami");
  const std::string guild = Create(leader);
  ASSERT_EQ(Join(member, guild).status, 200);
  EXPECT_EQ(Stat(member, "GuildId"), guild);
  EXPECT_EQ(Get("Guilds/GuildsProfiles/" + guild + "/PlayerCount"), 2);

  // Sends to the guild's chat, whose thread id is the guild's id. A muted sender gets 232.
  const auto post = [&](const Account& sender) {
    return Call(sender, "AddThreadMessage_V3", {{"threadId", guild}, {"message", "hi"}}).status;
  };
  ASSERT_EQ(About(leader, "MuteGuildPlayer", "muted", guild, member).status, 200);
  // The parentheses around the Json keep the macro from taking the comma inside the braces as the
  // start of another argument.
  EXPECT_EQ(Get("Guilds/GuildsPlayers/" + guild + "/MutedPlayers"), (Json{{member.uid, true}}));
  EXPECT_EQ(post(member), 232);
  ASSERT_EQ(About(leader, "UnmuteGuildPlayer", "muted", guild, member).status, 200);
  EXPECT_EQ(post(member), 200);

  ASSERT_EQ(About(leader, "PromoteGuildPlayer", "promoted", guild, member).status, 200);
  EXPECT_EQ(Get("Guilds/GuildsPlayers/" + guild + "/LeaderId"), member.uid);
  // The promotion moves the lead at once: the old leader is refused here, and the new one can
  // remove her in the next line.
  EXPECT_EQ(About(leader, "KickFromGuild", "kicked", guild, member).status, 212);
  ASSERT_EQ(About(member, "KickFromGuild", "kicked", guild, leader).status, 200);
  // Leaving or being kicked sets GuildId to an empty string, whereas a player who was never in a
  // guild has null there. Code that asks whether someone is in a guild has to accept both.
  EXPECT_EQ(Stat(leader, "GuildId"), "");
  EXPECT_EQ(Members(guild), std::vector<std::string>{member.uid});
  EXPECT_EQ(Get("Guilds/GuildsProfiles/" + guild + "/PlayerCount"), 1);

  std::vector<std::string> told;
  // Held in a variable so that the list under it stays alive while the loop goes through it.
  Json notices = Notices(member);
  for (const Json& notice : notices["GuildMessages"]["Data"]) told.push_back(notice["Message"]);
  EXPECT_EQ(told, (std::vector<std::string>{"Mute", "Unmute", "Promote"}));
  EXPECT_EQ(Notices(leader)["GuildMessages"]["Data"][0]["Message"], "Kick");
  // The audit log has every step, including Create and Join, for which the member got no notice.
  EXPECT_EQ(AuditTypes(guild),
            (std::vector<std::string>{"Create", "Join", "Mute", "Unmute", "Promote", "Kick"}));

  // A notice goes when its player deletes it, and only theirs.
  const std::string id = Notices(member)["GuildMessages"]["Data"][0]["MessageId"];
  // The leader sends the id of the member's notice. The answer is 200 although nothing of the
  // leader's matches, and the member's three notices must still be there.
  ASSERT_EQ(Call(leader, "DeleteGuildMessage", {{"messageId", id}}).status, 200);
  EXPECT_EQ(Notices(member)["GuildMessages"]["Data"].size(), 3u) << "another's id reaches no one";
  ASSERT_EQ(Call(member, "DeleteGuildMessage", {{"messageId", id}}).status, 200);
  EXPECT_EQ(Notices(member)["GuildMessages"]["Data"].size(), 2u);
}

// Only the leader lifts a mute, and the leader can be muted by nobody: whoever takes the lead, made
// leader or left it by the one who held it, speaks in the guild's chat again.
TEST_F(Guilds, AMutedMemberWhoTakesTheLeadSpeaksAgain) {
  const Account leader = Named("Layla", 100);
  const Account first = Named("Sami");
  const Account second = Named("Omar");
  const std::string guild = Create(leader);
  ASSERT_EQ(Join(first, guild).status, 200);
  ASSERT_EQ(Join(second, guild).status, 200);
  const auto post = [&](const Account& sender) {
    return Call(sender, "AddThreadMessage_V3", {{"threadId", guild}, {"message", "hi"}}).status;
  };
  // Both are muted before the lead moves, so each of them gets it while still muted: one by
  // promotion, the other by being left with it.
  for (const Account* member : {&first, &second}) {
    ASSERT_EQ(About(leader, "MuteGuildPlayer", "muted", guild, *member).status, 200);
    EXPECT_EQ(post(*member), 232);
  }
  ASSERT_EQ(About(leader, "PromoteGuildPlayer", "promoted", guild, first).status, 200);
  EXPECT_EQ(post(first), 200);
  // Sami leads by now and leaves. After Layla has left as well, Omar is the only member, so the
  // checks at the end hold whoever led in between.
  ASSERT_EQ(
      Call(first, "LeaveGuild", {{"guildId", guild}, {"playerName", "x"}, {"playerAvatarUrl", "y"}})
          .status,
      200);
  // The lead passes to the member who has been there longest.
  ASSERT_EQ(Call(leader, "LeaveGuild",
                 {{"guildId", guild}, {"playerName", "x"}, {"playerAvatarUrl", "y"}})
                .status,
            200);
  EXPECT_EQ(Get("Guilds/GuildsPlayers/" + guild + "/LeaderId"), second.uid);
  EXPECT_EQ(post(second), 200);
  // Both mutes are gone from the node itself, not merely passed over for a leader, and the empty
  // node has disappeared with them.
  EXPECT_EQ(Get("Guilds/GuildsPlayers/" + guild + "/MutedPlayers"), nullptr);
}

// A closed guild takes requests, a private one invitations only; each entry lies in the guild's
// node and the player's notices at once, and leaves both together.
TEST_F(Guilds, RequestsAndInvitationsLieInBothNodesUntilAnswered) {
  const Account leader = Named("Layla", 200);
  const Account asker = Named("Sami");
  const Account invited = Named("Omar");
  const std::string closed = Create(leader, "Closed");
  const Account privateLeader = Named("Nour", 100);
  const std::string hidden = Create(privateLeader, "Private", "Hidden");

  // The request is taken with 200, but the player is in no guild until the leader answers, hence
  // the null below.
  EXPECT_EQ(Join(asker, closed).status, 200);
  EXPECT_EQ(Stat(asker, "GuildId"), nullptr);
  // A private guild refuses with 211 and sends its profile along, so the client can show the guild
  // as it now is.
  const Response refused = Join(asker, hidden);
  EXPECT_EQ(refused.status, 211);
  EXPECT_EQ(Json::parse(refused.body)["Id"], hidden);
  EXPECT_EQ(Pending(closed), (std::vector<std::pair<std::string, bool>>{{asker.uid, true}}));
  // The player's side keeps only the kind and the guild's id; who asked is kept in the guild's
  // entry.
  EXPECT_EQ(Notices(asker)["GuildRequests"]["Data"],
            Json::array({{{"IsRequest", true}, {"GuildId", closed}}}));

  // Between one guild and one player there is at most one entry, of either kind. A second
  // invitation gives 214, inviting someone who has already asked gives 213, and asking where one
  // is already invited gives 214. The list stays at two: the request to one guild and the
  // invitation from the other.
  ASSERT_EQ(Invite(privateLeader, hidden, asker).status, 200);
  EXPECT_EQ(Invite(privateLeader, hidden, asker).status, 214);
  EXPECT_EQ(Invite(leader, closed, asker).status, 213);
  EXPECT_EQ(Join(asker, hidden).status, 214);
  EXPECT_EQ(Notices(asker)["GuildRequests"]["Data"].size(), 2u);

  // Accepted by the closed guild's leader: the invitation from the other goes as well.
  ASSERT_EQ(Answer(leader, closed, asker, true).status, 200);
  EXPECT_EQ(Stat(asker, "GuildId"), closed);
  EXPECT_EQ(Pending(closed).size(), 0u);
  EXPECT_EQ(Pending(hidden).size(), 0u);
  EXPECT_EQ(Notices(asker)["GuildRequests"], nullptr);
  EXPECT_EQ(Notices(asker)["GuildMessages"]["Data"][0]["Message"], "RequestAccepted");
  // Answering twice finds nothing waiting and gives 213. Inviting someone who is already in a
  // guild gives 209.
  EXPECT_EQ(Answer(leader, closed, asker, true).status, 213);
  EXPECT_EQ(Invite(privateLeader, hidden, asker).status, 209);

  // An invitation withdrawn, one refused, one taken; a repeat finds none.
  ASSERT_EQ(Invite(privateLeader, hidden, invited).status, 200);
  // The leader withdraws the invitation with the same call that rejects a request. The player's
  // notice goes with it, so the acceptance two lines below comes too late and gives 213.
  ASSERT_EQ(Answer(privateLeader, hidden, invited, false).status, 200);
  EXPECT_EQ(Notices(invited)["GuildRequests"], nullptr);
  EXPECT_EQ(AnswerInvitation(invited, hidden, true).status, 213);
  ASSERT_EQ(Invite(privateLeader, hidden, invited).status, 200);
  ASSERT_EQ(AnswerInvitation(invited, hidden, false).status, 200);
  EXPECT_EQ(Pending(hidden).size(), 0u);
  ASSERT_EQ(Invite(privateLeader, hidden, invited).status, 200);
  ASSERT_EQ(AnswerInvitation(invited, hidden, true).status, 200);
  EXPECT_EQ(Stat(invited, "GuildId"), hidden);
  EXPECT_EQ(Pending(hidden).size(), 0u);
  // He has no invitation from this guild either, but being in a guild is checked first: 212, not
  // 213.
  EXPECT_EQ(AnswerInvitation(invited, closed, true).status, 212);

  // The mini-profile shows the viewer's guild's entry from the same node.
  const Account friendly = Named("Huda");
  ASSERT_EQ(Invite(privateLeader, hidden, friendly).status, 200);
  // The leader of the private guild is the viewer here, so the profile carries that guild's
  // invitation, with IsRequest false.
  const Json profile = Reply(privateLeader, "GetPlayerMiniProfile", {{"otherId", friendly.uid}});
  EXPECT_EQ(profile["GuildRequests"]["Data"],
            Json::array({{{"IsRequest", false}, {"GuildId", hidden}}}));
}

TEST_F(Guilds, FullGuildsAndFullListsTakeNoMore) {
  const Account leader = Named("Layla", 100);
  const std::string guild = Create(leader);
  // The leader and these two make the three players that MaxPlayer allows.
  ASSERT_EQ(Join(Named("A"), guild).status, 200);
  ASSERT_EQ(Join(Named("B"), guild).status, 200);
  const Account late = Named("C");
  const Response full = Join(late, guild);
  // A full guild gives 212 with its profile, whose PlayerCount tells the client why. An invitation
  // gives 215, and an id that no guild has gives 210.
  EXPECT_EQ(full.status, 212);
  EXPECT_EQ(Json::parse(full.body)["PlayerCount"], 3);
  EXPECT_EQ(Invite(leader, guild, late).status, 215);
  EXPECT_EQ(Join(late, "NOSUCHID").status, 210);
  EXPECT_EQ(Members(guild).size(), 3u);

  // A guild keeps 100 requests and invitations, a player 20.
  const Account closedLeader = Named("Nour", 100);
  const std::string closed = Create(closedLeader, "Closed", "Crowded");
  // The hundred entries are written straight into the node, under keys and player ids that belong
  // to no account; the server only has to count them.
  Json waiting = Json::object();
  for (int i = 0; i < 100; ++i) {
    waiting["k" + std::to_string(i)] = {
        {"IsRequest", true}, {"GuildPlayerActionData", {{"UserId", "u" + std::to_string(i)}}}};
  }
  Set("Guilds/RequestsV2/" + closed, waiting);
  const Response crowded = Join(late, closed);
  EXPECT_EQ(crowded.status, 211);
  EXPECT_EQ(Json::parse(crowded.body)["Id"], closed);
  // The refused request must not be left in the player's notices alone, which would be a
  // half-written pair.
  EXPECT_EQ(Get(late.Node() + "/Notifications"), nullptr);
  // Empties the guild's list so that the next refusal can only come from the player's own 20
  // entries.
  Set("Guilds/RequestsV2/" + closed, nullptr);
  Json invitations = Json::array();
  for (int i = 0; i < 20; ++i)
    invitations.push_back({{"IsRequest", false}, {"GuildId", "G" + std::to_string(i)}});
  Set(late.Node() + "/Notifications/GuildRequests/Data", invitations);
  EXPECT_EQ(Invite(closedLeader, closed, late).status, 215);
  // The mirror of the check above: with the player's list full, nothing may stay on the guild's
  // side.
  EXPECT_EQ(Get("Guilds/RequestsV2/" + closed), nullptr);
}

// Made-up or new askers fill a fifth of a closed guild's waiting requests at most, so that a
// player who has been here longer still gets in line.
TEST_F(Guilds, NewAccountsFillOnlyPartOfAGuildsRequests) {
  const std::string closed = Create(Named("Nour", 100), "Closed");
  // Not const, because the token is replaced after the clock has jumped. The account is made first
  // so that it is two days old when it asks.
  Account old = Named("Sami");
  now_ += 2 * kDayMs;
  old.token = Json::parse(Auth("refresh", {{"refreshToken", old.refreshToken}}).body)["idToken"];
  Json waiting = Json::object();
  // A fifth of the 100 places is 20, so these entries use up the whole share of the newcomers
  // while 80 places are still free.
  for (int i = 0; i < 20; ++i) {
    waiting["k" + std::to_string(i)] = {
        {"IsRequest", true},
        {"GuildPlayerActionData", {{"UserId", "made-up" + std::to_string(i)}}}};
  }
  Set("Guilds/RequestsV2/" + closed, waiting);
  const Account newcomer = Named("New");
  // Both ask for the same guild at the same moment, and only the age of the account differs: the
  // new one gets 211, the old one becomes entry 21.
  EXPECT_EQ(Join(newcomer, closed).status, 211);
  EXPECT_EQ(Get(newcomer.Node() + "/Notifications"), nullptr);
  EXPECT_EQ(Join(old, closed).status, 200);
  EXPECT_EQ(Get("Guilds/RequestsV2/" + closed).size(), 21u);
}

// The last member's leaving takes the whole guild, and the invitations it had sent.
TEST_F(Guilds, TheLastMemberLeavingDeletesTheGuild) {
  const Account leader = Named("Layla", 100);
  const Account member = Named("Sami");
  const Account invited = Named("Omar");
  const std::string guild = Create(leader, "Closed");
  // A closed guild is entered by invitation here, and a second invitation is left open on purpose,
  // to see it go with the guild.
  ASSERT_EQ(Invite(leader, guild, member).status, 200);
  ASSERT_EQ(AnswerInvitation(member, guild, true).status, 200);
  ASSERT_EQ(Invite(leader, guild, invited).status, 200);
  const Fields leave = {{"guildId", guild}, {"playerName", "x"}, {"playerAvatarUrl", "y"}};

  ASSERT_EQ(Call(leader, "LeaveGuild", leave).status, 200);
  // With a member left, the guild lives on: the lead passes to him and he is told so. Leaving once
  // more gives the former leader 213.
  EXPECT_EQ(Get("Guilds/GuildsPlayers/" + guild + "/LeaderId"), member.uid);
  EXPECT_EQ(Notices(member)["GuildMessages"]["Data"][0]["Message"], "Promote");
  EXPECT_EQ(Call(leader, "LeaveGuild", leave).status, 213);
  ASSERT_EQ(Call(member, "LeaveGuild", leave).status, 200);
  EXPECT_EQ(Stat(member, "GuildId"), "");
  for (const std::string node :
       {"GuildsProfiles", "GuildsPlayers", "RequestsV2", "Missions", "AuditLog"}) {
    EXPECT_EQ(Get("Guilds/" + node + "/" + guild), nullptr) << node;
  }
  EXPECT_EQ(Get("Chat-Threads/Messages_V3/" + guild), nullptr);
  // This was the only guild, so its entry in the index goes and the node becomes null with it.
  EXPECT_EQ(Get("Private/GuildIndex"), nullptr);
  EXPECT_EQ(Notices(invited), nullptr);
  // 214 says that the guild itself is gone; in a guild that still exists, a missing invitation
  // gives 213.
  EXPECT_EQ(AnswerInvitation(invited, guild, true).status, 214);

  // Statistics that still name the deleted guild hold no one back.
  Set(invited.Node() + "/ProfileStats/GuildId", guild);
  ASSERT_EQ(Call(invited, "LeaveGuild", leave).status, 200);
  EXPECT_EQ(Stat(invited, "GuildId"), "");
  Set(invited.Node() + "/ProfileStats/GuildId", guild);
  Set(invited.Node() + "/ProfileStats/Gems", 100);
  EXPECT_NE(Create(invited), guild);
}

TEST_F(Guilds, ListsPageByPrivacyAndSearchIgnoresTheDashAndCase) {
  std::map<std::string, std::string> privacyOf;
  for (int i = 0; i < 25; ++i) {
    // Of 25 guilds, 5 are private (0, 5, 10, 15, 20), 5 are closed (1, 6, 11, 16, 21) and 15 are
    // public.
    const std::string privacy = i % 5 == 0 ? "Private" : i % 5 == 1 ? "Closed" : "Public";
    const std::string id =
        Create(Named("P" + std::to_string(i), 100), privacy, "Guild number " + std::to_string(i));
    privacyOf[id] = privacy;
  }
  const Account reader = Named("Reader");
  // Follows the keys until a page is empty and returns the ids in the order they came. With 20 to
  // a page, 25 guilds take two pages and an empty third; the limit of five ends the loop if a key
  // should not move on.
  const auto pages = [&](const std::string& filter) {
    std::vector<std::string> ids;
    std::string key;
    for (int page = 0; page < 5; ++page) {
      const Json reply = Reply(reader, "FetchGuilds", {{"lastKey", key}, {"guildPrivacy", filter}});
      // Must hold for the empty page too: an empty key means the first page, so a client sent one
      // at the end would start over.
      EXPECT_FALSE(reply["NextPageKey"].get<std::string>().empty());
      if (reply["Data"].empty()) break;
      for (const Json& guild : reply["Data"]) ids.push_back(guild["Id"]);
      key = reply["NextPageKey"];
    }
    return ids;
  };
  const std::vector<std::string> all = pages("All");
  EXPECT_EQ(all.size(), 25u);
  // The list is in the order of the ids, which is what lets a key mark the place to go on from.
  EXPECT_TRUE(std::ranges::is_sorted(all));
  EXPECT_EQ(pages("Search"), all);
  for (const std::string privacy : {"Public", "Private", "Closed"}) {
    const std::vector<std::string> listed = pages(privacy);
    EXPECT_EQ(listed.size(), privacy == "Public" ? 15u : 5u) << privacy;
    for (const std::string& id : listed) EXPECT_EQ(privacyOf[id], privacy);
  }
  // An empty key starts again; a key past the end keeps giving nothing.
  const Json first = Reply(reader, "FetchGuilds", {{"lastKey", ""}, {"guildPrivacy", "All"}});
  EXPECT_EQ(first["Data"].size(), 20u);
  EXPECT_EQ(first["Data"][0]["Id"], all[0]);
  EXPECT_EQ(Call(reader, "FetchGuilds", {{"lastKey", "nonsense"}, {"guildPrivacy", "All"}}).status,
            400);

  const std::string id = all[7];
  // Ids have eight characters and are shown as two groups of four, so a player may type the dash,
  // small letters or spaces around it.
  const std::string shown = id.substr(0, 4) + "-" + id.substr(4);
  for (const std::string& text : {id, shown, LowerCase(shown), " " + LowerCase(id) + " "}) {
    const Json found = Reply(reader, "SearchGuilds", {{"searchText", text}});
    ASSERT_GE(found["Data"].size(), 1u) << text;
    EXPECT_EQ(found["Data"][0]["Id"], id) << text;
  }
  // Matches part of a name, whatever the case. Only one name contains it, as the numbers end at
  // 24.
  EXPECT_EQ(Reply(reader, "SearchGuilds", {{"searchText", "number 13"}})["Data"].size(), 1u);
  EXPECT_EQ(Reply(reader, "SearchGuilds", {{"searchText", "ZZZZ-ZZZZ"}})["Data"].size(), 0u);
}

TEST_F(Guilds, TheAuditLogPagesNewestFirstAndOldestFirstWithinAPage) {
  const Account leader = Named("Layla", 100);
  const Account member = Named("Sami");
  const std::string guild = Create(leader);
  ASSERT_EQ(Join(member, guild).status, 200);
  // Create, Join, then 23 of the leader's changes: 25 entries.
  for (int i = 0; i < 23; ++i) {
    // The clock moves on before each change, so the entries have different times and the strict
    // comparison below can hold.
    now_ += kMinuteMs;
    ASSERT_EQ(Call(leader, "UpdateGuildData",
                   {{"guildId", guild}, {"guildName", "Name " + std::to_string(i)}})
                  .status,
              200);
  }
  const auto page = [&](const std::string& key) {
    return Reply(leader, "FetchAuditLog", {{"lastKey", key}, {"guildId", guild}});
  };
  const Json newest = page("");
  // The first page has the newest 20, the changes numbered 3 to 22. The remaining five are Create,
  // Join and the changes 0 to 2.
  ASSERT_EQ(newest["Data"].size(), 20u);
  // Within a page time runs forwards, so the newest entry is the last one and equals LastAuditLog.
  EXPECT_EQ(newest["Data"][19], Get("Guilds/AuditLog/" + guild + "/LastAuditLog"));
  EXPECT_LT(newest["Data"][0]["AuditTime"]["value"], newest["Data"][19]["AuditTime"]["value"]);
  const Json older = page(newest["NextPageKey"]);
  ASSERT_EQ(older["Data"].size(), 5u);
  EXPECT_EQ(older["Data"][0]["AuditType"], "Create");
  EXPECT_EQ(older["Data"][1]["AuditType"], "Join");
  const Json end = page(older["NextPageKey"]);
  EXPECT_TRUE(end["Data"].empty());
  // As with the list of guilds, the end has a key of its own; an empty one would bring the newest
  // page back, as the next line shows.
  EXPECT_FALSE(end["NextPageKey"].get<std::string>().empty());
  EXPECT_EQ(page("")["Data"], newest["Data"]);
}

TEST_F(Guilds, PinningKeepsTheStoredMessageAndUnpinningRemovesIt) {
  const Account leader = Named("Layla", 100);
  const std::string guild = Create(leader);
  // The message the server wrote when the guild was founded, so there is something to pin without
  // posting first.
  const Json stored = Get("Chat-Threads/Messages_V3/" + guild + "/LastMessage");
  // Keeps the true MessageId but changes the text and the sender. What gets pinned must be the
  // stored message, found by the id, and not what the leader sent.
  Json forged = stored;
  forged["Message"] = "something else";
  forged["UserId"] = "someone";
  ASSERT_EQ(Call(leader, "PinMessage", {{"guildId", guild}, {"message", forged.dump()}}).status,
            200);
  EXPECT_EQ(Get("Chat-Threads/Messages_V3/" + guild + "/PinnedMessage"), stored);
  // An id that no message in this thread has gives 404, while a text that is not JSON gives 400.
  forged["MessageId"] = "0000000000001-123456";
  EXPECT_EQ(Call(leader, "PinMessage", {{"guildId", guild}, {"message", forged.dump()}}).status,
            404);
  EXPECT_EQ(Call(leader, "PinMessage", {{"guildId", guild}, {"message", "{"}}).status, 400);
  ASSERT_EQ(Call(leader, "UnpinMessage", {{"guildId", guild}}).status, 200);
  EXPECT_EQ(Get("Chat-Threads/Messages_V3/" + guild + "/PinnedMessage"), nullptr);
}

// The missions node follows the week: a week that turns starts every guild afresh on the next
// set of missions, on the server's clock.
class GuildWeeks : public Guilds {
 protected:
  // speed_ is set before Restart(), so that what is started there finds the new value. The
  // settings written by the base class must outlast the restart, as the tests still found guilds
  // at their price.
  GuildWeeks() {
    speed_ = 600;
    Restart();
  }
};

TEST_F(GuildWeeks, EveryGuildStartsTheNewWeekAfresh) {
  const std::string guild = Create(Named("Layla", 100));
  // Some progress in the old week, so that the zero expected below shows a fresh start.
  Set("Guilds/Missions/" + guild + "/WeeklyMissions/0/Progress", 1);
  now_ += kWeekMs;
  const Json fresh =
      R"({"WeeklyMissions": [{"Id": "w1_wins", "Progress": 0, "IsComplete": false}],
          "CurrentWeekIndex": 1})"_j;
  // The server turns the week by itself, not in answer to a call, so the test asks every 20 ms for
  // up to five seconds. The limit is in real time, as now_ is the clock under test.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Get("Guilds/Missions/" + guild) != fresh && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Repeats the comparison after the loop, so that a failure prints what the node held instead.
  EXPECT_EQ(Get("Guilds/Missions/" + guild), fresh);
  EXPECT_EQ(Get("Private/GuildWeek"), 1);
}

// The seeded members act on the server's clock, as a person would a few seconds later.
class SeededMembers : public GuildWeeks {
 protected:
  // Writes a player straight into the database, without an account or token; the id is also the
  // display name. An empty answer leaves Answers unset, for a player who only asks.
  void Seeded(const std::string& uid, const std::string& answer) {
    Set("Users-V2/" + uid,
        {{"ProfileStats", {{"Coins", 0}}},
         {"ProfileData", {{"MiniProfile", {{"UserId", uid}, {"DisplayName", uid}}}}}});
    if (!answer.empty()) Set("Private/Players/" + uid + "/Answers", answer);
  }

  template <class Holds>
  bool Eventually(Holds holds) {
    // Polls for up to five seconds of real time and lets a last call decide. The condition runs at
    // least twice, so it must only read and change nothing.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!holds() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return holds();
  }
};

TEST_F(SeededMembers, AnswerRequestsAndInvitationsAskToJoinAndSpeakWhereSomeoneReads) {
  const Account layla = Named("Layla", 100);
  const std::string led = Create(layla, "Closed");
  // The guild passes to a seeded leader who takes every request and has something to say.
  const std::string leader = "pelmora-seed-lead";
  Seeded(leader, "accept");
  // The lead is moved by hand, so each node that records it has to be written: the guild's
  // players, its leader and the player's statistics. Layla stays a member, which leaves one of the
  // three places for Sami.
  Set("Guilds/GuildsPlayers/" + led + "/Players/" + leader, true);
  Set("Guilds/GuildsPlayers/" + led + "/LeaderId", leader);
  Set("Users-V2/" + leader + "/ProfileStats/GuildId", led);
  Set("Private/GuildChatters", {{leader, {"Hello all"}}});
  const Account sami = Named("Sami");
  // The 200 only says that the request is waiting; the seeded leader accepts it later, with the
  // same notice a person's acceptance gives.
  ASSERT_EQ(Join(sami, led).status, 200);
  EXPECT_TRUE(Eventually([&] { return Stat(sami, "GuildId") == led; }));
  EXPECT_EQ(Notices(sami)["GuildMessages"]["Data"][0]["Message"], "RequestAccepted");
  EXPECT_TRUE(Eventually([&] {
    const Json last = Get("Chat-Threads/Messages_V3/" + led + "/LastMessage");
    return last["UserId"] == leader && last["Message"] == "Hello all";
  }));

  // Invitations to seeded players are taken or turned down.
  const Account omar = Named("Omar", 100);
  const std::string hidden = Create(omar, "Private", "Hidden");
  Seeded("pelmora-seed-yes", "accept");
  Seeded("pelmora-seed-no", "reject");
  for (const char* uid : {"pelmora-seed-yes", "pelmora-seed-no"}) {
    ASSERT_EQ(Call(omar, "GuildInvite", {{"guildId", hidden}, {"invitedPlayerId", uid}}).status,
              200);
  }
  EXPECT_TRUE(
      Eventually([&] { return Get("Users-V2/pelmora-seed-yes/ProfileStats/GuildId") == hidden; }));
  // Once nothing is waiting, both have answered. Only then does the null below mean that the
  // second one refused; before, it could mean that the answer was still to come.
  EXPECT_TRUE(Eventually([&] { return Pending(hidden).empty(); }));
  EXPECT_EQ(Get("Users-V2/pelmora-seed-no/ProfileStats/GuildId"), nullptr);

  // A person's new closed guild hears from the seeded players who ask.
  Seeded("pelmora-seed-asks", "");
  // Put in place before the guild is founded, so the seeded player is there to ask when it
  // appears.
  Set("Private/GuildAskers", {"pelmora-seed-asks"});
  const std::string asked = Create(Named("Nour", 100), "Closed", "Asked");
  EXPECT_TRUE(Eventually([&] {
    return Pending(asked) == std::vector<std::pair<std::string, bool>>{{"pelmora-seed-asks", true}};
  }));
}

// A crowd of players who search and join and leave as fast as they can costs another player, who
// reads and calls meanwhile, no more than as many ordinary reads do; each of them is held to a
// few changes a second.
class GuildFlood : public Guilds {
 protected:
  GuildFlood() : victim_(Named("Victim")) {
    // Written to the profiles node as a whole, so this belongs in the constructor, before a test
    // founds its own guild. The ids have eight characters like real ones, and 400 names give each
    // search something to go through.
    Json profiles = Json::object();
    for (int i = 0; i < 400; ++i) {
      const std::string id = "F" + std::to_string(1000000 + i);
      profiles[id] = {{"Id", id}, {"Name", "Flooded guild " + std::to_string(i)}, {"Exp", i}};
    }
    Set("Guilds/GuildsProfiles", profiles);
  }

  // The 99th percentile of the victim's waits while two threads send `traffic` for two seconds.
  std::chrono::milliseconds VictimWaitsWhile(const std::function<void(int, int)>& traffic) {
    // Tells the senders to stop. It is atomic because they read it while this thread writes it.
    std::atomic<bool> stop = false;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 2; ++thread) {
      // The thread's number is captured by value, because the loop changes it while the threads
      // run; the rest is shared by reference and outlives them thanks to the join below.
      threads.emplace_back([&, thread] {
        for (int sent = 0; !stop; ++sent) traffic(thread, sent);
      });
    }
    std::vector<std::chrono::steady_clock::duration> waits;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
      // One wait covers a function call and a database read together. With the pause of 10 ms
      // after each, two seconds give fewer than about 200 of them.
      const auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(Call(victim_, "GetFriendsStates").status, 200);
      EXPECT_EQ(
          Http("GET", "/db/" + victim_.Node() + "/PlayerInfo.json?auth=" + victim_.token).status,
          200);
      waits.push_back(std::chrono::steady_clock::now() - start);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    stop = true;
    // The threads use stop and traffic by reference, so they must have ended before this function
    // returns.
    for (std::thread& thread : threads) thread.join();
    std::ranges::sort(waits);
    // With 150 waits the index is 148, the second longest; with fewer than 100 it is the longest
    // one. It stays below the size as long as there is one wait.
    const auto p99 =
        std::chrono::duration_cast<std::chrono::milliseconds>(waits[waits.size() * 99 / 100]);
    std::printf("the victim waited %lld ms at the 99th percentile of %zu asks\n",
                static_cast<long long>(p99.count()), waits.size());
    return p99;
  }

  Account victim_;
};

TEST_F(GuildFlood, SearchingJoiningAndLeavingInAFloodHoldsUpNoOne) {
  const std::string guild = Create(Named("Layla", 100));
  std::vector<Account> crowd;
  for (int i = 0; i < 6; ++i) crowd.push_back(Named("Crowd " + std::to_string(i)));
  const Fields leave = {{"guildId", guild}, {"playerName", "x"}, {"playerAvatarUrl", "y"}};
  // The measure for the flood: the same players and threads, but each request is a plain read.
  const auto ordinary = VictimWaitsWhile([&](int thread, int sent) {
    const Account& player = crowd[size_t(thread * 3 + sent % 3)];
    Http("GET", "/db/Guilds/GuildsProfiles/" + guild + ".json?auth=" + player.token);
  });
  std::atomic<int> refused = 0, changed = 0;
  const auto flooded = VictimWaitsWhile([&](int thread, int sent) {
    const Account& player = crowd[size_t(thread * 3 + sent % 3)];
    // The name part matches 3, 30 to 39 and 300 to 399, which is 111 of the 400 profiles, so the
    // search has much to find.
    const int status = sent % 3 == 0
                           ? Call(player, "SearchGuilds", {{"searchText", "uild 3"}}).status
                       : sent % 3 == 1 ? Join(player, guild).status
                                       : Call(player, "LeaveGuild", leave).status;
    refused += status == 429;
    // Counts only the joins and leaves that went through; searches change nothing and are left
    // out.
    changed += status == 200 && sent % 3 != 0;
  });
  // With an ordinary wait of 10 ms the bar is 45 ms. The fixed 25 ms keep it from becoming too
  // tight when the reads take hardly any time.
  EXPECT_LT(flooded, 2 * ordinary + std::chrono::milliseconds(25));
  // Shows that the flood did reach the limit on calls; otherwise the short waits would prove
  // little.
  EXPECT_GT(refused, 0);
  // Ten at once per player, then one a second, for two seconds.
  EXPECT_LE(changed, 6 * 13);
  EXPECT_LE(Members(guild).size(), 3u);
}

// Two calls of one player sent together, round after round: the second must see what the first
// did. And a crowd of new accounts that asks at once.
class GuildRaces : public GuildFlood {
 protected:
  // The statuses of the two calls, sent at once, lowest first.
  static std::array<int, 2> Together(const std::function<int()>& one,
                                     const std::function<int()>& other) {
    // Holds each thread until the other has arrived too, so that neither call gets a head start
    // from the time it takes to start a thread.
    std::barrier both(2);
    std::array<int, 2> statuses{};
    std::thread second([&] {
      both.arrive_and_wait();
      statuses[1] = other();
    });
    both.arrive_and_wait();
    statuses[0] = one();
    // Joined before the statuses are read, as the other thread writes one of them.
    second.join();
    // Which call wins is chance, so the order is by value. After this the first status no longer
    // belongs to the first call.
    std::ranges::sort(statuses);
    return statuses;
  }
  // Searches all guilds by their creator. The player's GuildId can name only one, so a second
  // guild made by mistake would not show there.
  std::vector<std::string> FoundedBy(const Account& player) {
    std::vector<std::string> founded;
    const Json all = Get("Guilds/GuildsPlayers");
    for (const auto& [guild, members] : all.items()) {
      if (members["CreatorId"] == player.uid) founded.push_back(guild);
    }
    return founded;
  }
  std::vector<std::string> GuildsWith(const Account& player) {
    std::vector<std::string> guilds;
    const Json all = Get("Guilds/GuildsPlayers");
    for (const auto& [guild, members] : all.items()) {
      // Looks at the members' lists themselves, again to find a second membership that GuildId
      // cannot show. The lookup is on a const object, where a missing key is not allowed, so each
      // guild must have Players.
      if (members["Players"].contains(player.uid)) guilds.push_back(guild);
    }
    return guilds;
  }
};

TEST_F(GuildRaces, TwoFoundingsInFlightMakeOneGuildForOnePrice) {
  for (int round = 0; round < 8; ++round) {
    // 250 gems would pay for two guilds, so the second founding can only be stopped by the first
    // membership, not by the price.
    const Account founder = Named("Founder " + std::to_string(round), 250);
    const auto found = [&](const std::string& name) {
      // The name is copied because the string passed in is gone by the time Together() runs the
      // call.
      return [&, name] {
        return Call(founder, "CreateGuild",
                    {{"guildName", name}, {"guildDescription", ""}, {"guildPrivacy", "Public"}})
            .status;
      };
    };
    // 211 is what a player who already has a guild gets, so the later call must have seen what the
    // earlier one did.
    EXPECT_EQ(Together(found("First guild"), found("Second guild")), (std::array{200, 211}));
    EXPECT_EQ(Stat(founder, "Gems"), 150) << round;
    const std::vector<std::string> founded = FoundedBy(founder);
    ASSERT_EQ(founded.size(), 1u) << round;
    EXPECT_EQ(Stat(founder, "GuildId"), founded[0]);
    EXPECT_EQ(Members(founded[0]), std::vector<std::string>{founder.uid});
  }
}

// However the player comes in, by joining an open guild, taking an invitation or being taken by
// a leader, two ways at once leave them in one guild, with nothing of the other waiting.
TEST_F(GuildRaces, TwoWaysIntoTwoGuildsInFlightMakeOneMembership) {
  const std::string open = Create(Named("Layla", 100));
  const std::string other = Create(Named("Nour", 100), "Public", "Other guild");
  const Account inviter = Named("Huda", 100);
  const std::string invitation = Create(inviter, "Private", "Invited guild");
  const Account asked = Named("Omar", 100);
  const std::string closed = Create(asked, "Closed", "Closed guild");
  enum Second { kJoin, kTakeInvitation, kTakenByLeader };
  for (int round = 0; round < 12; ++round) {
    // The twelve rounds go through the three ways in turn, four times each: round 4, for instance,
    // takes an invitation.
    const Second second = Second(round % 3);
    const Account player = Named("Joiner " + std::to_string(round));
    // The invitation or the request has to be waiting before the race, since the second call only
    // answers it.
    if (second == kTakeInvitation) ASSERT_EQ(Invite(inviter, invitation, player).status, 200);
    if (second == kTakenByLeader) ASSERT_EQ(Join(player, closed).status, 200);
    const std::array<int, 2> statuses = Together(
        [&] { return Join(player, open).status; },
        [&] {
          return second == kJoin             ? Join(player, other).status
                 : second == kTakeInvitation ? AnswerInvitation(player, invitation, true).status
                                             : Answer(asked, closed, player, true).status;
        });
    EXPECT_EQ(statuses[0], 200) << round;
    // The loser's status depends on the way and on what it finds: taking an invitation while in a
    // guild gives 212, and a leader's answer to a request that has already been cleared gives 213.
    EXPECT_TRUE(statuses[1] == 212 || statuses[1] == 213) << round << ": " << statuses[1];
    const std::vector<std::string> guilds = GuildsWith(player);
    ASSERT_EQ(guilds.size(), 1u) << round;
    EXPECT_EQ(Stat(player, "GuildId"), guilds[0]);
    EXPECT_EQ(Notices(player)["GuildRequests"], nullptr) << round;
    // The waiting entry must be gone from the guild's side as well, also when the player got in
    // elsewhere.
    for (const std::string& guild : {invitation, closed}) {
      for (const auto& [uid, request] : Pending(guild)) EXPECT_NE(uid, player.uid) << round;
    }
    // Out again, so that the guilds of three have room for the next round.
    ASSERT_EQ(Call(player, "LeaveGuild",
                   {{"guildId", guilds[0]}, {"playerName", "x"}, {"playerAvatarUrl", "y"}})
                  .status,
              200);
  }
}

// A crowd of new accounts asking to join one closed guild at once fills the newcomers' share of its
// list and no more:
// each request that was taken lies in both nodes once, asking again adds nothing, and another
// player meanwhile waits no longer than while the same crowd only reads.
TEST_F(GuildRaces, ACrowdAskingToJoinAtOnceIsBoundedAndEachRequestKeptOnce) {
  const std::string guild = Create(Named("Layla", 100), "Closed");
  // The sign-ups of the fixture's players have had time to come back.
  now_ += kMinuteMs;
  // One account with the address it signed up from. Being atomic, taken makes the type impossible
  // to move, which is why the crowd holds pointers.
  struct Asker {
    Account account;
    std::string address;
    std::atomic<bool> taken = false;
  };
  // One half for each sending thread, 100 askers apiece, so no asker is used by two threads at
  // once.
  std::array<std::vector<std::unique_ptr<Asker>>, 2> crowd;
  for (int n = 0; n < 200; ++n) {
    // Starts at 1000 to stay clear of the addresses that Named() hands out from 1 upwards.
    const std::string address = SpreadAddress(1000 + n);
    const std::optional<Account> made = GuestFrom(address);
    ASSERT_TRUE(made) << n;
    const char* profile = R"({"ProfileStats": {"Coins": 0}, "PlayerInfo": {"PlayerName": "X"}})";
    ASSERT_EQ(HttpFrom(address, "PUT", "/db/" + made->Node() + ".json?auth=" + made->token, profile)
                  .status,
              200);
    crowd[size_t(n % 2)].push_back(std::make_unique<Asker>());
    crowd[size_t(n % 2)].back()->account = *made;
    crowd[size_t(n % 2)].back()->address = address;
  }
  // Sends from the asker's own address, so that the crowd looks like 200 separate players rather
  // than one busy sender.
  const auto from = [&](const Asker& asker, const std::string& method, const std::string& target,
                        const std::string& body = {}) {
    return HttpFrom(asker.address, method, target, body,
                    {{"Content-Type", "application/x-www-form-urlencoded"}});
  };
  const auto ordinary = VictimWaitsWhile([&](int thread, int sent) {
    const Asker& asker = *crowd[size_t(thread)][size_t(sent) % 100];
    from(asker, "GET", "/db/Guilds/GuildsProfiles/" + guild + ".json?auth=" + asker.account.token);
  });
  std::atomic<int> odd = 0;
  const auto asking = VictimWaitsWhile([&](int thread, int sent) {
    Asker& asker = *crowd[size_t(thread)][size_t(sent) % 100];
    const Fields form = {{"token", asker.account.token},
                         {"guildId", guild},
                         {"playerName", "x"},
                         {"playerAvatarUrl", "y"}};
    const int status = from(asker, "POST", "/functions/JoinGuild/", form.ToForm()).status;
    // Set once and never cleared, since the loop comes round to the same asker again and a later
    // answer may differ.
    if (status == 200) asker.taken = true;
    // Taken, list full and too many calls are the expected answers. Of the others only the first
    // is reported, as odd is counted up only when one occurs.
    if (status != 200 && status != 211 && status != 429 && odd++ == 0) {
      ADD_FAILURE() << "JoinGuild answered " << status;
    }
  });
  EXPECT_LT(asking, WaitBar(ordinary));
  const auto pending = Pending(guild);
  // A fifth of the 100 places. With 200 askers the share is bound to fill, so the count must be
  // exact and not just within the limit.
  constexpr size_t kNewcomersShare = 20;
  EXPECT_EQ(pending.size(), kNewcomersShare);
  std::set<std::string> waiting;
  for (const auto& [uid, request] : pending) {
    EXPECT_TRUE(request);
    // insert() gives false for an id that is already in the set, which would mean two entries for
    // one player.
    EXPECT_TRUE(waiting.insert(uid).second) << uid << " asked twice";
  }
  int taken = 0;
  for (const auto& askers : crowd) {
    for (const auto& asker : askers) {
      const Json mine = Notices(asker->account)["GuildRequests"];
      taken += asker->taken;
      // Holds in both directions: whoever was told 200 is on the list, and whoever is on the list
      // was told so.
      EXPECT_EQ(waiting.contains(asker->account.uid), asker->taken.load());
      // The extra pair of braces makes Data a list with one object; without it, Data would be the
      // object itself.
      const Json request = {{"Data", {{{"IsRequest", true}, {"GuildId", guild}}}}};
      // Someone who was not taken must have null here, with no request left over from a refused
      // try.
      EXPECT_EQ(mine, asker->taken ? request : Json()) << asker->account.uid;
    }
  }
  EXPECT_EQ(taken, int(kNewcomersShare));
}

}  // namespace
}  // namespace server
