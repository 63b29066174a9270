// A guild's leader with other players on the real server: they ask to join the closed guild and
// answer invitations over their own sessions, while the leader accepts, rejects, invites and
// kicks through the settings, the members and the invite popup, and reads every change in the
// audit log, in both languages with the right player on each side.
#include "base/social/friends.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/panels/level_parents.h"
#include "framework/text/language.h"
#include "menu/side/sidebar_menu.h"
#include "server/net/fetch.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/members/guild_members_panel.h"
#include "social/guilds/notices/guild_notice_rows.h"
#include "social/guilds/settings/guild_settings.h"
#include "tests/journeys/account_fixture.h"

namespace {

constexpr auto kGuild = "FALCONS1";

// The uid finds the player in server paths and row names; the token makes a call count as theirs.
struct Other {
  std::string uid, token;
};

// Sami's client leads a guild that is written straight into the server's data. The other players
// have no client at all: they are a uid and a token, and act by calling the server's functions
// over HTTP.
class GuildMembers : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    // The seeded players who ask to join a person's closed guild would add their requests, a few
    // seconds on, to the ones that these journeys count.
    server.Admin({"set", "Private/GuildAskers", "null"});
    SignInAsGuest(Launch(), "Sami");
    uid = PelmoraPlayer::GetUserId().toStdString();
    // The count of 1 agrees with the single entry under Players below. The guild is closed, so
    // JoinGuild leaves a request for the leader to answer instead of adding the player.
    server.Admin({"set", "Guilds/GuildsProfiles/FALCONS1",
                  R"({"Id": "FALCONS1", "AvatarUrl": "1#3#000", "Name": "Falcons of the Gulf",
                      "Exp": 0, "PlayerCount": 1, "GuildPrivacy": "Closed"})"});
    server.Admin({"set", "Guilds/GuildsPlayers/FALCONS1",
                  R"({"LeaderId": ")" + uid + R"(", "CreatorId": ")" + uid + R"(", "Players": {")" +
                      uid + R"(": true}})"});
    // Written after both guild records, so that the guild is complete by the time the player's
    // profile points to it. The value is JSON, hence the inner quotes.
    server.Admin({"set", Node("ProfileStats/GuildId"), R"("FALCONS1")"});
    pilot->WaitAndTap("GuildsTab");
    Hear([this] { return pilot->Sees("leaderButtonsHolder"); }, "the leader's guild");
  }

  // Another player, signed in over a session of their own.
  Other Player(const std::string& name) {
    // A guest session gives the uid and token; the profile is then written with that same token,
    // as the player's own data.
    const Json session =
        Json::parse(server::Fetch(server.Address(), "POST", "/auth/guest", "{}").body);
    Other other{session["user"]["uid"], session["idToken"]};
    // The display name matters: the calls below send "x" as the player's name, and the audit log
    // is still expected to say "Noor".
    const Json profile = {{"ProfileStats", {{"Coins", 0}}},
                          {"ProfileData", {{"MiniProfile", {{"DisplayName", name}}}}}};
    server::Fetch(server.Address(), "PUT",
                  "/db/Users-V2/" + other.uid + ".json?auth=" + other.token, profile.dump());
    return other;
  }
  server::Response Answer(const Other& caller, const std::string& function, server::Fields fields) {
    // The token goes in front of the function's own fields. The list is taken by value, so the
    // caller's copy stays as it was.
    fields.emplace(fields.begin(), "token", caller.token);
    return server::Fetch(server.Address(), "POST", "/functions/" + function + "/", fields.ToForm(),
                         {{"Content-Type", "application/x-www-form-urlencoded"}});
  }
  int Call(const Other& caller, const std::string& function, server::Fields fields) {
    return Answer(caller, function, std::move(fields)).status;
  }
  int AskToJoin(const Other& player) {
    return Call(player, "JoinGuild",
                {{"guildId", kGuild}, {"playerName", "x"}, {"playerAvatarUrl", "y"}});
  }
  static GuildSettings& Settings() { return *LevelTwoParent::Get<GuildSettings>(); }
  // The newest audit line, in each language.
  static QStringList Newest() {
    auto* rows = Settings().auditRows();
    // With no rows yet this is an empty list, and value(0) on it gives an empty string, so a wait
    // on the newest line keeps trying instead of reading past the end.
    return rows->count() ? rows->At<AuditLogElement>(0)->texts() : QStringList{};
  }
  bool Member(const Other& player) {
    // A member is stored as true under their uid, and a missing entry reads as null. Only the type
    // is tested, not the value.
    return Stored(("Guilds/GuildsPlayers/FALCONS1/Players/" + player.uid).c_str()).is_boolean();
  }
  QString Notice(const Other& player) {
    // The messages are returned as raw JSON text for the caller to search. With none stored the
    // text is "null", which holds none of the words looked for.
    const Json messages =
        Stored(("Users-V2/" + player.uid + "/Notifications/GuildMessages").c_str());
    return QString::fromUtf8(messages.dump().c_str());
  }

  // The leader's uid, kept as a std::string for building server paths and JSON.
  std::string uid;
};

TEST_F(GuildMembers, RequestsAreAnsweredFriendsInvitedAndMembersKickedWithEveryChangeAudited) {
  const Other noor = Player("Noor");
  const Other omar = Player("Omar");
  AskToJoin(noor);
  AskToJoin(omar);
  Hear([] { return Settings().requestRows()->count() == 2; }, "both requests");
  auto* side = SidebarMenu::Instance();
  // Two requests share one row in the side menu, and that row goes only when both have been
  // answered.
  Hear([side] { return side->guildElements()->count() == 1; }, "the leader's notice");

  pilot->WaitAndTap("settingsButton");
  pilot->WaitAndTap("guildActionTooltip/settingsButton");
  pilot->WaitAndTap("RequestsToggle");
  EXPECT_EQ(pilot->Text("PendingRequests"), "Pending Requests (2)");
  pilot->WaitAndTap(("Request-" + noor.uid + "/AcceptButton").c_str());
  Hear([&] { return Member(noor); }, "Noor in the guild");
  pilot->WaitAndTap(("Request-" + omar.uid + "/RejectButton").c_str());
  // The empty list shows that the rejection has gone through. Without this wait the next check
  // would pass even before the server had handled it, since Omar was not a member to begin with.
  Hear([] { return Settings().requestRows()->count() == 0; }, "no request left");
  EXPECT_FALSE(Member(omar));
  Hear([side] { return side->guildElements()->count() == 0; }, "the leader's notice to go");
  Hear([&] { return Notice(noor).contains("RequestAccepted"); }, "Noor told of it");

  pilot->WaitAndTap("AuditLogToggle");
  // Omar was rejected after Noor joined, yet the newest line is expected to be hers: a rejection
  // adds no line to the log.
  Hear([] { return Newest().value(0).contains("Noor"); }, "Noor's joining in the log");
  EXPECT_EQ(Newest(), QStringList({"<size=17>Noor</size> has joined the guild",
                                   "<size=17>Noor</size> انضمّ إلى الديوانية"}));
  pilot->Back();
  pilot->Advance(1);

  // Omar, a friend, is invited from the popup and accepts over his own session.
  PlayerMiniProfile friendOmar;
  friendOmar.UserId = QString::fromStdString(omar.uid);
  friendOmar.DisplayName = "Omar";
  friendOmar.PlayerId = "OMAR-1";
  // The friendship is set only in this client's list, which is enough for the invite popup to
  // offer a row for Omar.
  KnownFriends::FriendList = {friendOmar};
  pilot->WaitAndTap("shareButton");
  pilot->WaitAndTap(("Friend-" + omar.uid + "/InviteButton").c_str());
  pilot->Wait(("Friend-" + omar.uid + "/PendingButton").c_str());
  Hear([] { return Settings().inviteRows()->count() == 1; }, "the sent invitation");
  pilot->Back();
  pilot->Advance(1);
  // This is the invited player's own answer, sent with Omar's token. Form fields are text, so the
  // acceptance is the word "True". His earlier rejection does not keep him from joining by
  // invitation.
  EXPECT_EQ(Call(omar, "PlayerAccept_RejectGuildInvite",
                 {{"guildId", kGuild},
                  {"invitedPlayerName", "x"},
                  {"invitedPlayerAvatarUrl", "y"},
                  {"accepted", "True"}}),
            200);
  Hear([&] { return Member(omar); }, "Omar in the guild");

  // The leader kicks Noor: the kicked player is named first in both languages.
  auto* members = LevelTwoParent::Get<GuildMembersPanel>();
  pilot->WaitAndTap("playersButton");
  // Sami, Noor and Omar.
  Hear([members] { return members->count() == 3; }, "three members");
  bool kicked = false;
  // The kick is called directly from the leader's client, not through a button. The callback
  // writes to a local variable by reference, so the wait below, which needs the flag set, also
  // makes sure that it has run before the test's frame ends.
  PelmoraCloudMethods::KickFromGuild(kGuild, "Noor", "", QString::fromStdString(noor.uid),
                                     {AppOwner(), [&] { kicked = true; }}, {});
  Hear([&] { return kicked && !Member(noor); }, "Noor kicked");
  // The log already has older lines, so the wait is for the word "kicked" in the English text, not
  // merely for a row to exist.
  Hear([] { return Newest().value(0).contains("kicked"); }, "the kick in the log");
  EXPECT_EQ(Newest(),
            QStringList({"<size=17>Noor</size> has been kicked by <size=17>Sami</size>",
                         "<size=17>Noor</size> طرد من الديوانية من قبل <size=17>Sami</size>"}));
  Hear([&] { return Notice(noor).contains("Kick"); }, "Noor told of the kick");
  Hear(
      [members, &noor] {
        // The row is looked up by uid on each try. It has to stay in the list, switched off:
        // finding no row for Noor counts as not done yet.
        for (int i = 0; i < members->memberRows()->count(); ++i) {
          auto* row = members->memberRows()->At<GuildMemberElement>(i);
          if (row->UserId().toStdString() == noor.uid) return !row->activeSelf();
        }
        return false;
      },
      "Noor's row hidden");
}

// The player without a guild is invited by another player's guild, accepts from the side menu,
// and hears of being kicked there too, each notice counted once.
TEST_F(GuildMembers, AnInvitationIsAcceptedFromTheSideMenuAndTheKickIsNoticedThere) {
  // SetUp made Sami the leader of a guild. This cuts the link from the player's side, and the
  // browse page shows that the client has followed.
  server.Admin({"set", Node("ProfileStats/GuildId"), R"("")"});
  Hear([this] { return pilot->Sees("browseHolder"); }, "no guild");
  const Other huda = Player("Huda");
  // Founding a guild costs gems, and the profile written by Player holds only coins.
  server.Admin({"set", "Users-V2/" + huda.uid + "/ProfileStats/Gems", "1000"});
  const server::Response made = Answer(huda, "CreateGuild",
                                       {{"guildName", "Pearl divers"},
                                        {"guildDescription", "Every night"},
                                        {"guildPrivacy", "Private"},
                                        {"playerAvatarUrl", "1#1#000"},
                                        {"playerName", "Huda"}});
  ASSERT_EQ(made.status, 200) << made.body;
  // The server chooses the id, so it is read from the answer; the row names and calls below are
  // built from it.
  const std::string guild = Json::parse(made.body)["Id"];
  // The field names here have a small p, as in invitedplayerName, unlike the invitedPlayerName of
  // the call that answers an invitation.
  ASSERT_EQ(Call(huda, "GuildInvite",
                 {{"guildId", guild},
                  {"invitedPlayerId", uid},
                  {"invitedplayerName", "x"},
                  {"invitedplayerAvatarUrl", "y"}}),
            200);
  const QString row = QString::fromStdString("Guild-invite-" + guild);
  auto* side = SidebarMenu::Instance();
  Hear([side] { return side->guildElements()->count() == 1; }, "the invitation's row");
  // Taken with the invitation already counted, so other unread notices do not matter. If it is 3,
  // accepting brings the count to 2, the kick back to 3, and deleting the kick's notice to 2
  // again.
  const int counted = side->unread();
  pilot->WaitAndTap("MenuButton");
  pilot->WaitAndTap("notificationHolder");
  pilot->Wait(row);
  EXPECT_EQ(pilot->Text(row), "Pearl divers");
  pilot->WaitAndTap(row + "/AcceptButton");
  Hear([this, &guild] { return Own("ProfileStats/GuildId") == Json(guild); },
       "the player in the guild");
  Hear([side, counted] { return side->unread() == counted - 1; }, "the count to drop by one");

  // Huda kicks Sami over her own session, so the client learns of it only from the server. The
  // auditer's name sent is a false one; the notice's texts checked below name nobody.
  ASSERT_EQ(Call(huda, "KickFromGuild",
                 {{"guildId", guild},
                  {"kickedPlayerName", "x"},
                  {"kickedPlayerAvatarUrl", "y"},
                  {"kickedPlayerId", uid},
                  {"auditerName", "forged"}}),
            200);
  Hear([side] { return side->guildElements()->count() == 1; }, "the kick's notice");
  Hear([side, counted] { return side->unread() == counted; }, "the notice counted once");
  pilot->Wait(QString::fromStdString("Guild-message-" + guild));
  auto* notice = side->guildElements()->At<GuildNoticeRow>(0);
  // The name is waited for, so it may reach the row later than the row itself appears.
  Hear([notice] { return notice->name() == "Pearl divers"; }, "the guild's name on the notice");
  EXPECT_EQ(notice->texts(),
            QStringList({"You have been kicked from the guild", "تم طردك من الديوانية"}));

  // Clearing the list would not reach the guild's rows, so it is not offered beside them alone;
  // the notice's own button deletes it on the server.
  EXPECT_FALSE(pilot->Sees("ClearAllButton"));
  pilot->WaitAndTap(QString::fromStdString("Guild-message-" + guild + "/DeleteButton"));
  // Both null and an empty object count as empty, so it does not matter whether the server drops
  // the node or leaves it bare.
  Hear([this] { return Own("Notifications/GuildMessages/Data").empty(); }, "the notice deleted");
  // The row is switched off but not destroyed, which is why the pointer taken earlier can still be
  // read here.
  Hear([notice, side, counted] { return !notice->activeSelf() && side->unread() == counted - 1; },
       "its row gone and uncounted");
}

}  // namespace
