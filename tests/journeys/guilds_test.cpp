/*
 * Seeds one guild on the test server and checks that a signed-in player's app follows it. The
 * fixture leaves the player on the guilds tab without a guild; `Join` then writes the guild's id
 * into the player's stats, and the page has to react to that alone. The tests change nodes on the
 * server and wait through `Hear` for the screen to follow. `Listeners` asks the server how many
 * reads it holds for the player, which shows when the guild's reads begin and end.
 */
#include <QElapsedTimer>
#include <iostream>

#include "backend/database_listeners.h"
#include "framework/panels/level_parents.h"
#include "game/match_setup.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/guild_mini_profile.h"
#include "tests/journeys/account_fixture.h"

namespace {

// The seeded JSON and several node paths below spell this id out again, so a new id has to be
// changed there too.
constexpr auto kGuild = "FALCONS1";

// A signed-in player whose guild the server holds; the player leads it.
class Guilds : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    uid = PelmoraPlayer::GetUserId().toStdString();
    const std::string guild = kGuild;
    // The page is expected to read these values back: 1600 Exp shows as level 3, and the tags in
    // the description must appear as typed. PlayerCount agrees with the two entries under Players
    // below.
    server.Admin({"set", "Guilds/GuildsProfiles/" + guild,
                  R"({"Id": "FALCONS1", "AvatarUrl": "1#3#000", "Name": "Falcons of the Gulf",
                      "Description": "<b>We</b> play every evening", "Exp": 1600,
                      "PlayerCount": 2, "GuildPrivacy": "Public"})"});
    // Needs the uid, so it comes after the sign-in. The raw strings are cut open to splice the uid
    // in as leader, creator and first member; the second member takes over the lead in the first
    // test.
    server.Admin({"set", "Guilds/GuildsPlayers/" + guild,
                  R"({"LeaderId": ")" + uid + R"(", "CreatorId": ")" + uid + R"(", "Players": {")" +
                      uid + R"(": true, "pelmora-seed-1": true}})"});
    pilot->WaitAndTap("GuildsTab");
    // The first visit without a guild welcomes the player to guilds.
    pilot->WaitAndTap("WelcomeToGuild/CloseButton");
  }

  // Only the stats change here, since `SetUp` has already listed the player as member and leader.
  // The server takes JSON, hence the quotes around the id.
  void Join() {
    server.Admin({"set", Node("ProfileStats/GuildId"), std::string("\"") + kGuild + "\""});
    Hear([this] { return pilot->Sees("myGuildHolder"); }, "the player's guild");
  }
  int Listeners() { return std::stoi(server.Admin({"listeners", uid})); }
  // What the menu follows for a player without a guild, its notifications among them.
  static constexpr int kMenuReads = 8;

  std::string uid;
};

TEST_F(Guilds, ThePlayersGuildShowsAndFollowsTheServerWithinASecond) {
  EXPECT_TRUE(pilot->Sees("browseHolder")) << "without a guild";
  Join();
  EXPECT_EQ(pilot->Text("myGuildHolder/nameText"), "Falcons of the Gulf");
  // The eight characters of the id are shown in two groups of four.
  EXPECT_EQ(pilot->Text("myGuildHolder/Id"), "ID : FALC-ONS1");
  EXPECT_EQ(pilot->Text("myGuildHolder/descriptionText"), "<b>We</b> play every evening")
      << "shown as typed";
  EXPECT_EQ(pilot->Text("GuildHeader/levelText"), "3");
  Hear([this] { return pilot->Sees("leaderButtonsHolder"); }, "the members, who say who leads");

  // Each change of the guild's nodes reaches the page while the player looks at it.
  struct Change {
    // The value is JSON text: a string carries its own quotes, a number such as 3000 does not.
    std::string node, value;
    std::function<bool()> shown;
  };
  // The changes build on each other's state: Exp goes from 1600 to 3000 and so from level 3 to 4,
  // and the lead passes to the other member, which swaps the leader's buttons for a member's.
  const std::vector<Change> changes = {
      {"Guilds/GuildsProfiles/FALCONS1/Name", R"("Falcons")",
       [this] { return pilot->Text("myGuildHolder/nameText") == "Falcons"; }},
      {"Guilds/GuildsProfiles/FALCONS1/Exp", "3000",
       [this] { return pilot->Text("GuildHeader/levelText") == "4"; }},
      {"Guilds/GuildsPlayers/FALCONS1/LeaderId", R"("pelmora-seed-1")",
       [this] { return pilot->Sees("memberButtonsHolder"); }},
      {"Chat-Threads/Messages_V3/FALCONS1/PinnedMessage",
       R"({"MessageId": "m1", "Message": "Match at nine", "DisplayName": "Noor",
           "UserId": "pelmora-seed-1"})",
       [this] {
         return pilot->Sees("PinnedMessage") && pilot->Text("PinnedText") == "Match at nine";
       }},
  };
  for (const Change& change : changes) {
    // Started before the write, so the limit of a second covers the write itself as well as the
    // way to the screen.
    QElapsedTimer took;
    took.start();
    server.Admin({"set", change.node, change.value});
    Hear(change.shown, QString::fromStdString(change.node));
    EXPECT_LT(took.elapsed(), 1000) << change.node;
    std::cout << change.node << " shown after " << took.elapsed() << " ms\n";
    // The risen level is celebrated over the page, once.
    if (change.node.ends_with("/Exp")) {
      pilot->WaitAndTap("hideGuildLevelUpPanelButton", 5);
      pilot->Gone("guildLevelUpPanel");
    }
  }
  server.Admin({"remove", "Chat-Threads/Messages_V3/FALCONS1/PinnedMessage"});
  Hear([this] { return !pilot->Sees("PinnedMessage"); }, "the pin to go");
}

// Joining an open guild from its card: the server takes the player in, and the new guild id brings
// the guild's page, counting the player among its members.
TEST_F(Guilds, JoiningASeededOpenGuildFromItsCardShowsItAsThePlayersOwn) {
  // Opens the card directly by id. This guild is not the one from `SetUp`, and the player is not
  // in it until the button is pressed.
  LevelThreeParent::Get<GuildMiniProfile>()->Show(QString("989LVG84"));
  pilot->WaitAndTap("joinButton");
  Hear([this] { return pilot->Sees("myGuildHolder"); }, "the joined guild's page");
  EXPECT_EQ(pilot->Text("myGuildHolder/nameText"), "Home Lane Heroes");
  Hear([this] { return pilot->Text("playersButton") == "9/30"; }, "the player among the members");
  EXPECT_TRUE(pilot->Sees("memberButtonsHolder"));
}

TEST_F(Guilds, LeavingOrLosingTheGuildShowsTheBrowsePageAndEndsItsReads) {
  constexpr int without = kMenuReads;
  Hear([this] { return Listeners() == without; }, "the menu's reads");
  Join();
  // 8 reads of the menu and 7 of the guild make 15; the last two of the seven are there because
  // the player leads.
  Hear([this] { return Listeners() == without + 7; },
       "the profile, the members, the chat's newest and pinned message, the missions, and for "
       "the leader the requests and the newest audit entry");

  // Only the id is cleared. The player still stands under the guild's Players, so the app has to
  // let go on the strength of the id alone.
  server.Admin({"set", Node("ProfileStats/GuildId"), R"("")"});
  Hear([this] { return pilot->Sees("browseHolder"); }, "the browse page");
  EXPECT_FALSE(GuildManager::Instance()->MyGuildData());
  EXPECT_FALSE(DatabaseListeners::Instance()->FollowsGuild());
  Hear([this] { return Listeners() == without; }, "the guild's reads to end");

  // A change of the old guild now reaches nobody.
  server.Admin({"set", "Guilds/GuildsProfiles/FALCONS1/Name", R"("Old friends")"});
  // An absence cannot be waited for, so a second passes in which a stray change could still
  // arrive.
  pilot->Advance(1);
  EXPECT_TRUE(pilot->Sees("browseHolder"));
}

TEST_F(Guilds, LeavingTheMenuLeavesTheServerFollowingNothingOfTheGuild) {
  Join();
  constexpr int inMenu = kMenuReads + 7;
  Hear([this] { return Listeners() == inMenu; }, "the menu's and the guild's reads");
  for (const char* button : {"MenuButton", "TrainingButton", "RejectButton"}) {
    pilot->WaitAndTap(button);
  }
  pilot->Wait("Seat0");
  // The count falls from 15 to 4, so the menu's own reads end along with the guild's.
  Hear([this] { return Listeners() == 4; },
       "only the catalogue, the stats, the missions and the invitations");
  EXPECT_FALSE(DatabaseListeners::Instance()->FollowsGuild());

  InGameUIManager::Instance()->LeaveGame();
  AwaitMenu(*pilot);
  Hear([this] { return Listeners() == inMenu; }, "the menu to follow the guild again");
  pilot->WaitAndTap("GuildsTab");
  Hear([this] { return pilot->Sees("myGuildHolder"); }, "the player's guild again");
}

}  // namespace
