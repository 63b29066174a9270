// New players meet in a guild, each in their own app against one server: one leads it, one joins
// it from the leader's card, one is invited from their own card and takes the invitation from the
// guild's card; each change reaches the others' guild page live.
#include <QElapsedTimer>

#include "tests/journeys/friendly_rooms.h"

namespace {

constexpr auto kGuild = "WALKERS1";

class GuildWalk : public FriendlyRooms {
 protected:
  // `leader`'s guild, as the server holds it once founded.
  void Found(PilotProcess& leader, const std::string& privacy) {
    const std::string uid = UidOf(leader);
    server.Admin({"set", std::string("Guilds/GuildsProfiles/") + kGuild,
                  R"({"Id": "WALKERS1", "AvatarUrl": "1#7#000", "Name": "Night Walkers",
                      "Description": "", "Exp": 0, "PlayerCount": 1, "GuildPrivacy": ")" +
                      privacy + R"("})"});
    server.Admin({"set", std::string("Guilds/GuildsPlayers/") + kGuild,
                  R"({"LeaderId": ")" + uid + R"(", "CreatorId": ")" + uid + R"(", "Players": {")" +
                      uid + R"(": true}})"});
    server.Admin(
        {"set", "Users-V2/" + uid + "/ProfileStats/GuildId", std::string("\"") + kGuild + "\""});
    leader.Do("press GuildsTab");
    Shown(leader, "myGuildHolder");
  }

  // Opens the guild card from `owner`'s player card.
  void OpenGuildOf(PilotProcess& player, PilotProcess& owner) {
    player.Play(
        {"profile " + QString::fromStdString(UidOf(owner)), "wait GuildAvatar 10", "advance 0.5"});
    Until([&] { return player.Text("GuildName") == "Night Walkers"; }, "the guild on the card");
    player.Play({"press GuildDataHolder/GuildAvatar", "advance 0.6"});
  }

  // Waits for `player` to see `name` read `text`, and returns how long the server took to get
  // it there in the wall clock.
  qint64 Within(PilotProcess& player, const QString& name, const QString& text) {
    QElapsedTimer took;
    took.start();
    Until([&] { return player.Text(name) == text; },
          text.toStdString() + " on " + name.toStdString());
    return took.elapsed();
  }

  void SetPrivacy(const std::string& privacy) {
    server.Admin({"set", std::string("Guilds/GuildsProfiles/") + kGuild + "/GuildPrivacy",
                  "\"" + privacy + "\""});
  }
  std::string Requests(PilotProcess& player) {
    return server.Admin({"get", "Users-V2/" + UidOf(player) + "/Notifications/GuildRequests"});
  }
  // As PassUntil, but says what did not come.
  void Until(const std::function<bool()>& condition, const std::string& what, int seconds = 20) {
    try {
      PassUntil(condition, seconds);
    } catch (const PilotError&) {
      throw PilotError(QString::fromStdString(what + " did not come in time"));
    }
  }
  void Shown(PilotProcess& player, const QString& name) {
    Until([&] { return Sees(player, name); }, name.toStdString());
  }
  std::string Member(PilotProcess& player) {
    return server.Admin(
        {"get", "Guilds/GuildsPlayers/" + std::string(kGuild) + "/Players/" + UidOf(player)});
  }
};

TEST_F(GuildWalk, PlayersJoinTheGuildFromCardsAndTheLeaderSeesThemLive) {
  PilotProcess& amal = Guest("Amal");
  PilotProcess& badr = Guest("Badr");
  PilotProcess& chadi = Guest("Chadi");
  PilotProcess& dina = Guest("Dina");
  Found(amal, "Public");
  EXPECT_EQ(amal.Text("membersCount"), "1/30");

  // An open guild takes Badr from the card of its leader.
  OpenGuildOf(badr, amal);
  Shown(badr, "joinButton");
  badr.Do("press joinButton");
  EXPECT_LT(Within(amal, "membersCount", "2/30"), 1000) << "the leader sees Badr come in";
  EXPECT_EQ(Member(badr), "true");
  badr.Play({"back", "advance 0.6", "back", "advance 0.6", "press GuildsTab"});
  Shown(badr, "myGuildHolder");
  EXPECT_EQ(badr.Text("nameText"), "Night Walkers");
  Shown(badr, "memberButtonsHolder");

  // Made invitation-only, the guild takes Dina once the leader has invited her from her card and
  // she takes it from the guild's; her guild notices come four seconds into the menu.
  SetPrivacy("Private");
  OpenGuildOf(dina, amal);
  Shown(dina, "inviteOnlyButton");
  dina.Play({"back", "advance 0.6", "back", "advance 0.6"});
  amal.Play({"profile " + QString::fromStdString(UidOf(dina)), "wait GuildInviteButton 10",
             "advance 0.5", "press GuildInviteButton"});
  Until([&] { return Requests(dina).find("WALKERS1") != std::string::npos; }, "the invitation");
  amal.Play({"back", "advance 0.6"});
  Pass(4);
  OpenGuildOf(dina, amal);
  Shown(dina, "acceptInviteButton");
  dina.Do("press acceptInviteButton");
  EXPECT_LT(Within(amal, "membersCount", "3/30"), 1000) << "the leader sees Dina come in";
  EXPECT_LT(Within(badr, "membersCount", "3/30"), 1000) << "a member sees Dina come in";
  EXPECT_EQ(Member(dina), "true");
  EXPECT_EQ(Requests(dina), "null") << "the invitation is spent";

  // Closed, it takes Chadi's request, which the leader's guild holds.
  SetPrivacy("Closed");
  OpenGuildOf(chadi, amal);
  Shown(chadi, "requestJoinButton");
  chadi.Do("press requestJoinButton");
  Shown(chadi, "requestSentButton");
  EXPECT_NE(server.Admin({"get", std::string("Guilds/RequestsV2/") + kGuild}).find(UidOf(chadi)),
            std::string::npos);
  EXPECT_NE(Requests(chadi).find("WALKERS1"), std::string::npos);
  EXPECT_EQ(Member(chadi), "null");
}

}  // namespace
