// New players meet in a guild, each in their own app against one server: one founds it for gems,
// one finds it by name and in the list and joins, one is invited from their own card and takes
// the invitation from the guild's card, one asks to join once it is closed; each change reaches
// the others' guild page live.
#include <QElapsedTimer>

#include "tests/journeys/friendly_rooms.h"

namespace {

class GuildWalk : public FriendlyRooms {
 protected:
  // `leader` founds the guild for gems from the guilds tab, with the seventh emblem.
  void Found(PilotProcess& leader) {
    const std::string gems = "Users-V2/" + UidOf(leader) + "/ProfileStats/Gems";
    server.Admin({"set", gems, "150"});
    leader.Play({"press GuildsTab", "press WelcomeToGuild/CloseButton", "advance 0.6",
                 "wait GuildList 10", "advance 1", "press createButton", "advance 0.6",
                 "press NameInputField", "type Night Walkers", "press SelectButton", "advance 0.6",
                 "press Avatar7", "press AcceptButton", "advance 0.6"});
    leader.Do("press CreateButton");
    Until([&] { return server.Admin({"get", gems}) == "50"; }, "the price of the guild");
    Shown(leader, "myGuildHolder");
    const Json stats =
        Json::parse(server.Admin({"get", "Users-V2/" + UidOf(leader) + "/ProfileStats"}));
    guild = stats.value("GuildId", "");
    ASSERT_EQ(guild.size(), 8);
    const Json profile = Json::parse(server.Admin({"get", Profile()}));
    EXPECT_EQ(profile["Name"], "Night Walkers");
    EXPECT_EQ(profile["AvatarUrl"], "1#7#000");
    EXPECT_EQ(profile["GuildPrivacy"], "Public");
  }
  std::string Profile() { return "Guilds/GuildsProfiles/" + guild; }
  QString Row() { return QString::fromStdString("Guild-" + guild); }

  // `player` finds the guild on the guilds tab: by a piece of its name, then in the list of all
  // guilds, which pages on as it is dragged up; and joins it from the list.
  void FindAndJoin(PilotProcess& player) {
    player.Play({"press GuildsTab", "press WelcomeToGuild/CloseButton", "advance 0.6",
                 "wait GuildList 10", "advance 1", "press SearchInputField", "type night walkers",
                 "press SearchButton"});
    Shown(player, Row());
    EXPECT_NE(player.Text("ShownList"), "All guilds");
    player.Play({"press SearchInputField", "key Ctrl+A", "key Backspace", "advance 1"});
    Until([&] { return player.Text("ShownList") == "All guilds"; }, "the list of all");
    Until(
        [&] {
          if (Sees(player, Row())) return true;
          // Slowly, so that the list does not fling on past a row that it has not shown.
          player.Do("drag GuildList 0 -400 1");
          return false;
        },
        "the guild in the list of all");
    player.Do("press " + Row() + "/JoinButton");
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
    server.Admin({"set", Profile() + "/GuildPrivacy", "\"" + privacy + "\""});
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
  std::string guild;

  std::string Member(PilotProcess& player) {
    return server.Admin({"get", "Guilds/GuildsPlayers/" + guild + "/Players/" + UidOf(player)});
  }
  QString Id(PilotProcess& player) { return QString::fromStdString(UidOf(player)); }

  // Every text that `player` sees under `name`, top first.
  static QStringList Texts(PilotProcess& player, const QString& name) {
    QStringList texts;
    for (const Json& item : player.Do("see")) {
      if (item["name"] == ToJson(name)) texts.push_back(*FromJson<QString>(item["text"]));
    }
    return texts;
  }
  void Reads(PilotProcess& player, const QString& name, const QString& text) {
    Until([&] { return Texts(player, name).contains(text); },
          text.toStdString() + " on " + name.toStdString());
  }
  // The game speaks `language`, "English" or "Arabic", as picked in the side menu's settings.
  static void Speak(PilotProcess& player, const QString& language) {
    player.Play({"press MenuButton", "advance 0.6", "press SettingsButton", "advance 0.6",
                 "press " + language, "advance 0.5", "back", "advance 0.6"});
  }
  static void OpenNotices(PilotProcess& player) {
    player.Play({"press MenuButton", "advance 1", "press notificationHolder", "advance 1"});
  }
  QString Notice() { return QString::fromStdString("Guild-message-" + guild + "-Text"); }
  // The leader's settings, from the bubble of the guild page's settings button.
  static void OpenSettings(PilotProcess& leader) {
    leader.Play({"press GuildsTab", "advance 0.6", "press settingsButton",
                 "press guildActionTooltip/settingsButton", "advance 0.6"});
  }
  // The leader's act on `member`, from the bubble of the member's row, confirmed with `confirm`.
  void ActOn(PilotProcess& leader, PilotProcess& member, const QString& act,
             const QString& confirm) {
    leader.Play({"press Member-" + Id(member) + "/ShowActionButton", "press " + act,
                 "press " + confirm, "advance 0.3"});
  }
};

TEST_F(GuildWalk, PlayersJoinTheGuildFromCardsAndTheLeaderSeesThemLive) {
  PilotProcess& amal = Guest("Amal");
  PilotProcess& badr = Guest("Badr");
  PilotProcess& chadi = Guest("Chadi");
  PilotProcess& dina = Guest("Dina");
  Found(amal);
  EXPECT_EQ(amal.Text("playersButton"), "1/30");

  // Badr finds the open guild by its name and in the list, and joins it; then he looks at the
  // leader's card, whose emblem leads to the guild.
  FindAndJoin(badr);
  EXPECT_LT(Within(amal, "playersButton", "2/30"), 1000) << "the leader sees Badr come in";
  EXPECT_EQ(Member(badr), "true");
  Shown(badr, "myGuildHolder");
  EXPECT_EQ(badr.Text("nameText"), "Night Walkers");
  Shown(badr, "memberButtonsHolder");

  // The guild's chat is live between them: Badr's words reach Amal within a second; she pins
  // them and Badr sees the pinned bar come and go; muted, Badr is told why his line has gone.
  badr.Play({"press InputField", "type ready at nine", "press sendButton", "advance 0.3"});
  Json last;
  Until(
      [&] {
        last = Json::parse(
            server.Admin({"get", "Chat-Threads/Messages_V3/" + guild + "/LastMessage"}));
        return last.is_object() && last.value("Message", "") == "ready at nine";
      },
      "Badr's words on the server");
  const QString post = "Post_" + QString::fromStdString(last.value("MessageId", ""));
  QElapsedTimer took;
  took.start();
  Shown(amal, post);
  EXPECT_LT(took.elapsed(), 1000) << "Badr's words reach Amal";
  EXPECT_EQ(amal.Text("ProfileName"), "Badr");
  amal.Play({"press " + post + "/showActionButton", "press pinButton", "advance 0.3"});
  EXPECT_LT(Within(badr, "PinnedText", "ready at nine"), 1000);
  amal.Play({"press unpinButton", "press AcceptButton", "advance 0.3"});
  Until([&] { return !Sees(badr, "PinnedMessage"); }, "the pin to go");
  amal.Play({"press " + post + "/showActionButton", "press muteButton", "advance 0.3"});
  Shown(badr, "mutedNotice");
  EXPECT_FALSE(Sees(badr, "InputField"));

  // Made invitation-only, the guild takes Dina once the leader has invited her from her card and
  // she takes it from the guild's; her guild notices come four seconds into the menu.
  SetPrivacy("Private");
  OpenGuildOf(dina, amal);
  Shown(dina, "inviteOnlyButton");
  dina.Play({"back", "advance 0.6", "back", "advance 0.6"});
  amal.Play({"profile " + QString::fromStdString(UidOf(dina)), "wait GuildInviteButton 10",
             "advance 0.5", "press GuildInviteButton"});
  Until([&] { return Requests(dina).find(guild) != std::string::npos; }, "the invitation");
  amal.Play({"back", "advance 0.6"});
  Pass(4);
  OpenGuildOf(dina, amal);
  Shown(dina, "acceptInviteButton");
  dina.Do("press acceptInviteButton");
  EXPECT_LT(Within(amal, "playersButton", "3/30"), 1000) << "the leader sees Dina come in";
  EXPECT_LT(Within(badr, "playersButton", "3/30"), 1000) << "a member sees Dina come in";
  EXPECT_EQ(Member(dina), "true");
  EXPECT_EQ(Requests(dina), "null") << "the invitation is spent";

  // Closed, it takes Chadi's request, which the leader's guild holds.
  SetPrivacy("Closed");
  OpenGuildOf(chadi, amal);
  Shown(chadi, "requestJoinButton");
  chadi.Do("press requestJoinButton");
  Shown(chadi, "requestSentButton");
  EXPECT_NE(server.Admin({"get", "Guilds/RequestsV2/" + guild}).find(UidOf(chadi)),
            std::string::npos);
  EXPECT_NE(Requests(chadi).find(guild), std::string::npos);
  EXPECT_EQ(Member(chadi), "null");
}

// A closed guild's leader answers two requests from the settings, invites a friend, who takes the
// invitation from the side menu, and then kicks one member and hands the lead to another from the
// members' bubbles; each player reads what befell them, in English and in Arabic.
TEST_F(GuildWalk, TheLeaderAnswersKicksAndPromotesAndEachSideReadsItInBothLanguages) {
  PilotProcess& amal = Guest("Amal");
  PilotProcess& badr = Guest("Badr");
  PilotProcess& chadi = Guest("Chadi");
  PilotProcess& dina = Guest("Dina");
  Found(amal);
  Befriend(dina, amal);
  SetPrivacy("Closed");
  for (PilotProcess* asker : {&badr, &chadi}) {
    OpenGuildOf(*asker, amal);
    asker->Do("press requestJoinButton");
    Shown(*asker, "requestSentButton");
    asker->Play({"back", "advance 0.6", "back", "advance 0.6"});
  }
  OpenSettings(amal);
  amal.Do("press RequestsToggle");
  Until([&] { return amal.Text("PendingRequests") == "Pending Requests (2)"; }, "both requests");
  amal.Do("press Request-" + Id(badr) + "/AcceptButton");
  Until([&] { return Member(badr) == "true"; }, "Badr taken in");
  amal.Do("press Request-" + Id(chadi) + "/RejectButton");
  Until([&] { return Requests(chadi) == "null"; }, "Chadi turned away");
  Shown(amal, "NoRequests");
  EXPECT_EQ(Member(chadi), "null");

  OpenNotices(badr);
  Reads(badr, Notice(), "Your join request approved");
  badr.Play({"back", "advance 0.6"});

  // Dina, a friend, is invited from the guild's list of friends.
  amal.Play({"back", "advance 0.6", "press shareButton", "advance 0.6",
             "press Friend-" + Id(dina) + "/InviteButton", "advance 0.3"});
  Until([&] { return Requests(dina).find(guild) != std::string::npos; }, "the invitation");
  amal.Play({"back", "advance 0.6"});
  OpenNotices(dina);
  dina.Do("press Guild-invite-" + QString::fromStdString(guild) + "/AcceptButton");
  Until([&] { return Member(dina) == "true"; }, "Dina in the guild");
  dina.Play({"back", "advance 0.6"});

  amal.Play({"press playersButton", "advance 0.6"});
  ActOn(amal, badr, "kickButton", "RedAcceptButton");
  Until([&] { return Member(badr) == "null"; }, "Badr kicked");
  ActOn(amal, dina, "promoteButton", "AcceptButton");
  Until(
      [&] {
        return server.Admin({"get", "Guilds/GuildsPlayers/" + guild + "/LeaderId"}) ==
               "\"" + UidOf(dina) + "\"";
      },
      "Dina leading");
  Until([&] { return !Sees(amal, "ShowActionButton"); }, "the former leader's acts to go");

  // The kicked and the promoted are told in their notices; the new leader reads both acts in the
  // audit log, the player who was acted on first and the actor last, in either language.
  OpenNotices(badr);
  Reads(badr, Notice(), "You have been kicked from the guild");
  badr.Play({"back", "advance 0.6"});
  Speak(badr, "Arabic");
  OpenNotices(badr);
  Reads(badr, Notice(), "تم طردك من الديوانية");
  OpenNotices(dina);
  Reads(dina, Notice(), "You have been promoted");
  dina.Play({"back", "advance 0.6"});
  OpenSettings(dina);
  Reads(dina, "AuditMessage", "<size=17>Dina</size> has been promoted by <size=17>Amal</size>");
  Reads(dina, "AuditMessage", "<size=17>Badr</size> has been kicked by <size=17>Amal</size>");
  dina.Play({"back", "advance 0.6"});
  Speak(dina, "Arabic");
  OpenSettings(dina);
  Reads(dina, "AuditMessage", "<size=17>Dina</size> تمت ترقيته من قبل <size=17>Amal</size>");
  Reads(dina, "AuditMessage", "<size=17>Badr</size> طرد من الديوانية من قبل <size=17>Amal</size>");
}

// A member's match completes the week's first mission, whose experience takes the guild up a
// level: the members see the missions move, and each celebrates the new level once.
TEST_F(GuildWalk, AMembersMatchRaisesTheGuildsMissionsAndLevelCelebratedOnce) {
  PilotProcess& amal = Guest("Amal");
  PilotProcess& badr = Guest("Badr");
  Found(amal);
  // One match short of the mission, and of the level that it brings. Before Badr comes in: each
  // change of the guild that reaches him brings his page back to the chat, and this one would
  // still be on its way when he opens the missions.
  const std::string missions = "Guilds/Missions/" + guild;
  server.Admin({"set", missions + "/WeeklyMissions/0/Progress", "59"});
  server.Admin({"set", Profile() + "/Exp", "400"});
  FindAndJoin(badr);
  Shown(badr, "myGuildHolder");
  Until([&] { return badr.Text("levelText") == "1"; }, "the guild at level 1");
  badr.Play({"press missionsToggle", "advance 0.6"});
  Shown(badr, "Mission-guild1_play");
  EXPECT_FALSE(Sees(badr, "MissionComplete"));

  amal.Play({"lobby competitive", "advance 1", "press Tier0", "advance 1", "press ContinueButton"});
  PassUntil([&] { return !amal.Do("room")["table"].is_null(); });
  amal.Do("autoplay on");
  Pass(5);
  EXPECT_EQ(server.Admin({"listeners", UidOf(amal)}), "4")
      << "in the match only the catalogue, the stats, the missions and the invitations";
  Until(
      [&] {
        return Json::parse(server.Admin({"get", missions}))["WeeklyMissions"][0]["IsComplete"] ==
               true;
      },
      "the mission complete", 3000);
  EXPECT_EQ(server.Admin({"get", Profile() + "/Exp"}), "600");
  Shown(badr, "guildLevelUpPanel");
  EXPECT_EQ(badr.Text("newLevelTextTitle"), "Guild Level 2!");
  badr.Play({"advance 4", "press hideGuildLevelUpPanelButton", "advance 1"});
  EXPECT_EQ(badr.Text("levelText"), "2");
  // Each change of the guild brings its page back to the chat.
  badr.Play({"press missionsToggle", "advance 0.6"});
  Shown(badr, "MissionComplete");

  PassUntilSeen(amal, "ContinueButton", 600);
  amal.Play({"press ContinueButton", "advance 2"});
  Shown(amal, "guildLevelUpPanel");
  amal.Play({"advance 4", "press hideGuildLevelUpPanelButton", "advance 1"});
  // Later deliveries of the same level bring it back to no one.
  server.Admin({"set", Profile() + "/Description", "\"Level two\""});
  Pass(5);
  EXPECT_FALSE(Sees(badr, "guildLevelUpPanel"));
  EXPECT_FALSE(Sees(amal, "guildLevelUpPanel"));
}

}  // namespace
