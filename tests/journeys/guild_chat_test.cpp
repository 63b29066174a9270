// The guild's chat between its leader and a member on two devices: the member's words reach the
// leader live, the leader pins and unpins them and the member sees the pinned bar come and go,
// and a muted member is told why the line to write has gone, until the leader unmutes them.
#include "account/player/pelmora_player.h"
#include "tests/journeys/account_fixture.h"

namespace {

constexpr auto kGuild = "FALCONS1";

class GuildChat : public AccountJourney {
 protected:
  void SetUp() override { server.Admin({"config", "EnableOnboardingV2", "false"}); }

  // Both in the guild, which Sami leads.
  void Gather(const std::string& sami, const std::string& mona) {
    const std::string guild = kGuild;
    server.Admin({"set", "Guilds/GuildsProfiles/" + guild,
                  R"({"Id": "FALCONS1", "AvatarUrl": "1#3#000", "Name": "Falcons",
                      "Exp": 0, "PlayerCount": 2, "GuildPrivacy": "Public"})"});
    server.Admin({"set", "Guilds/GuildsPlayers/" + guild,
                  R"({"LeaderId": ")" + sami + R"(", "CreatorId": ")" + sami +
                      R"(", "Players": {")" + sami + R"(": true, ")" + mona + R"(": true}})"});
    for (const std::string& uid : {sami, mona}) {
      server.Admin({"set", "Users-V2/" + uid + "/ProfileStats/GuildId", "\"FALCONS1\""});
    }
  }

  std::string NewestId(const std::string& text) {
    std::string id;
    Hear(
        [&] {
          const Json last =
              Json::parse(server.Admin({"get", "Chat-Threads/Messages_V3/FALCONS1/LastMessage"}));
          if (!last.is_object() || last.value("Message", "") != text) return false;
          id = last["MessageId"];
          return true;
        },
        "the message on the server");
    return id;
  }

  static bool Shows(RemotePilot& player, const std::string& name) {
    const Json seen = player.Do("see");
    return std::ranges::any_of(seen, [&](const Json& item) { return item["name"] == name; });
  }
};

TEST_F(GuildChat, TheLeaderPinsAMembersWordsForAllAndAMutedMemberIsToldWhy) {
  PilotProcess mona("mona", {"--server", server.Address().c_str()});
  SignInAsGuest(mona, "Mona");
  const std::string monaNode = PlayedNode();
  const std::string monaUid = monaNode.substr(monaNode.find('/') + 1);
  SignInAsGuest(Launch(), "Sami");
  Gather(PelmoraPlayer::GetUserId().toStdString(), monaUid);
  pilot->WaitAndTap("GuildsTab");
  pilot->Wait("myGuildHolder", 10);
  mona.Play({"press GuildsTab", "wait myGuildHolder 10", "advance 1"});

  mona.Play(
      {"press InputField", "type <b>ready</b> for tonight", "press sendButton", "advance 0.5"});
  const std::string id = NewestId("<b>ready</b> for tonight");
  const QString post = QString::fromStdString("Post_" + id);
  pilot->Wait(post + "/Message", 2);
  EXPECT_EQ(pilot->Text(post + "/Message"), "<b>ready</b> for tonight");
  EXPECT_EQ(pilot->Text(post + "/ProfileName"), "Mona");
  EXPECT_FALSE(pilot->Sees(post + "/ReportButton")) << "the leader acts through the bubble";

  pilot->WaitAndTap(post + "/showActionButton");
  pilot->WaitAndTap("pinButton");
  mona.Play({"wait PinnedMessage 2", "advance 0.5"});
  EXPECT_EQ(mona.Text("PinnedText"), "<b>ready</b> for tonight");
  EXPECT_FALSE(Shows(mona, "unpinButton")) << "a member cannot unpin";

  pilot->Wait("PinnedMessage", 2);
  pilot->WaitAndTap("unpinButton");
  pilot->WaitAndTap("AcceptButton");
  mona.Play({"gone PinnedMessage 2"});
  Hear([this] { return !pilot->Sees("PinnedMessage"); }, "the pin to go for the leader too");

  pilot->WaitAndTap(post + "/showActionButton");
  pilot->WaitAndTap("muteButton");
  mona.Play({"wait mutedNotice 2"});
  EXPECT_TRUE(mona.Text("mutedNotice")->contains("muted you"));
  EXPECT_FALSE(Shows(mona, "InputField"));
  // The server refuses the muted member's words whatever the screen allows.
  EXPECT_FALSE(server.Admin({"get", "Guilds/GuildsPlayers/FALCONS1/MutedPlayers/" + monaUid})
                   .starts_with("null"));

  pilot->WaitAndTap(post + "/showActionButton");
  pilot->WaitAndTap("unmuteButton");
  mona.Play({"gone mutedNotice 2", "wait InputField 2"});

  // A member leaves from the settings bubble, after a word of warning.
  mona.Play({"press settingsButton", "press leaveButton", "wait MessageText 2"});
  EXPECT_EQ(mona.Text("MessageText"), "Leave the guild?");
  mona.Play({"press RedAcceptButton", "wait browseHolder 5"});
  Hear(
      [&] {
        return server.Admin({"get", "Guilds/GuildsPlayers/FALCONS1/Players/" + monaUid}) == "null";
      },
      "Mona's leaving on the server");
}

// On a phone on its side the header, its buttons and the tabs make one column, and the chat
// stands beside them from the top of the page down to the line to write.
TEST_F(GuildChat, OnItsSideTheChatTakesTheHeightBesideTheHeader) {
  Pilot& sami = Launch();
  sami.app().stage().resize(sami.app().stage().size().transposed());
  SignInAsGuest(sami, "Sami");
  Gather(PelmoraPlayer::GetUserId().toStdString(), "0-nobody");
  sami.WaitAndTap("GuildsTab");
  sami.Wait("myGuildHolder", 10);
  sami.Advance(1);
  const QRectF header = sami.Box("GuildHeader"), tabs = sami.Box("togglesParent");
  const QRectF chat = sami.Box("chatHolder");
  EXPECT_LE(tabs.right(), header.right() + 1) << "the tabs under the header";
  EXPECT_GE(tabs.top(), header.bottom());
  EXPECT_GE(chat.left(), header.right()) << "the chat beside them";
  EXPECT_LE(chat.top(), header.top() + 1) << "from the top of the page";
}

}  // namespace
