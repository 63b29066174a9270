/*
 * Drives the guild screens directly and reads back their rows, texts and flags. Each fixture puts
 * the local player's id and guild id into the shared PelmoraPlayer state and then adds its panel
 * inactive, so a test can prepare data before anything is shown. Server replies are scripted per
 * function, and RunUntil or RunFor lets them and the timers take effect before the checks.
 * Requests and memberships do not wait for a listener: they are handed in through FetchRequests
 * and GuildManager's Take, and the rows are checked right after the call.
 */
#include "account/player/pelmora_player.h"
#include "backend/database_listeners.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/members/guild_members_panel.h"
#include "social/guilds/notices/guild_notice_rows.h"
#include "social/guilds/settings/audit_message.h"
#include "social/guilds/settings/guild_settings.h"
#include "social/guilds/tab/guilds_manager.h"
#include "social/overlay/over_all_ui_manager.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

// Join and Update name the player alone, while the other known types also name the actor. A type
// without a phrase of its own, here Rename, falls back to a fixed sentence with no names in it.
TEST(AuditMessages, TheArabicReadsPlayerThenPhraseThenActorAndNamesStayPlainText) {
  struct Case {
    const char* type;
    QString english, arabic;
  };
  // Names are escaped before they are wrapped in the size tag, so a player cannot style the log
  // through a name. Only the ampersand and the opening angle bracket change; the closing bracket
  // stays as typed.
  const QString noor = "<size=17>نور &lt;b></size>";
  const QString ali = "<size=17>Ali &amp; co</size>";
  for (const Case& c : std::vector<Case>{
           {"Kick", noor + " has been kicked by " + ali, noor + " طرد من الديوانية من قبل " + ali},
           {"Promote", noor + " has been promoted by " + ali, noor + " تمت ترقيته من قبل " + ali},
           {"Unmute", noor + " has been unmuted by " + ali,
            noor + " تم الغاء الكتم عنه من قبل " + ali},
           {"Join", noor + " has joined the guild", noor + " انضمّ إلى الديوانية"},
           {"Update", noor + " updated the guild settings ", noor + " تم تحديث تفاصيل الديوانية"},
           {"Rename", "has do something", "قام بشيئ"}}) {
    const LocalizedString line = AuditMessage(c.type, "نور <b>", "Ali & co");
    EXPECT_EQ(line.English, c.english) << c.type;
    EXPECT_EQ(line.Arabic, c.arabic) << c.type;
  }
}

// The leader's settings against a real server.
class GuildSettingsTest : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    PelmoraPlayer::MiniProfile().UserId = uid_;
    PelmoraPlayer::Stats().GuildId = "FALCONS1";
    // Added inactive so that nothing is fetched yet: each test scripts its first audit page and
    // then calls Show.
    settings_ = scene().Add<LevelTwoParent>()->AddInactive<GuildSettings>();
  }
  void TearDown() override {
    // The stats are static and outlive the fixture, so a guild id left here would be seen by the
    // next test.
    PelmoraPlayer::Stats().GuildId.clear();
    CloudTest::TearDown();
  }
  // Builds one reply of the audit log, with a Join entry for each name. The name serves as both
  // user id and player name, so Rows can be compared with the names given here. Page("k3", {"e0"})
  // is a page of one entry whose next key is k3.
  static QString Page(const QString& key, const QStringList& names) {
    QStringList entries;
    for (const QString& name : names) {
      entries << QString(R"({"AuditType": "Join", "AuditerName": "",
                             "GuildPlayerActionData": {"UserId": "%1", "PlayerName": "%1"}})")
                     .arg(name);
    }
    return QString(R"({"NextPageKey": "%1", "Data": [%2]})").arg(key, entries.join(','));
  }
  QStringList Rows() const {
    QStringList names;
    for (int i = 0; i < settings_->auditRows()->count(); ++i) {
      names << settings_->auditRows()->At<AuditLogElement>(i)->Name();
    }
    return names;
  }

  GuildSettings* settings_ = nullptr;
};

// The reply lists e1, e2, e3 and the rows show them reversed, so the order within a page is part
// of what is checked.
TEST_F(GuildSettingsTest, PagesComeOldestLastAndOneScrollWithinTheSecondAsksOnce) {
  Script("FetchAuditLog", 200, Page("k2", {"e1", "e2", "e3"}));
  settings_->Show();
  ASSERT_TRUE(RunUntil([this] { return settings_->auditRows()->count() == 3; }));
  EXPECT_EQ(Rows(), QStringList({"e3", "e2", "e1"}));
  EXPECT_EQ(settings_->NextPageKey(), "k2");

  Script("FetchAuditLog", 200, Page("k3", {"e0"}));
  // Both scrolls come right after the first page, and half a second later the rows are unchanged.
  // The two waits add up to 1.1 seconds, just past the one-second pause, so the next scroll is the
  // one that brings the fourth row.
  settings_->AuditScrolled(0);
  settings_->AuditScrolled(0);
  RunFor(0.5);
  EXPECT_EQ(Rows(), QStringList({"e3", "e2", "e1"})) << "the second is held for a second";
  RunFor(0.6);
  settings_->AuditScrolled(0);
  ASSERT_TRUE(RunUntil([this] { return settings_->auditRows()->count() == 4; }));
  // Waits out another whole pause, so that a further page asked for by the earlier scrolls would
  // show up as extra rows.
  RunFor(1.2);
  EXPECT_EQ(Rows().size(), 4);
}

TEST_F(GuildSettingsTest, HidingInThePauseLeavesPagingOpenAndANewGuildStartsTheLogOver) {
  Script("FetchAuditLog", 200, Page("k2", {"e1"}));
  settings_->Show();
  ASSERT_TRUE(RunUntil([this] { return settings_->auditRows()->count() == 1; }));
  settings_->Hide();
  ASSERT_TRUE(RunUntil([this] { return !settings_->activeSelf(); }));
  // Had the flag stayed up after hiding, the section would come back with its paging still held.
  EXPECT_FALSE(settings_->StartFetching()) << "the pause died with the section";

  PelmoraPlayer::Stats().GuildId = "PEARLS22";
  Script("FetchAuditLog", 200, Page("p2", {"pearl"}));
  settings_->Show();
  // Waits for the content and not for a count, because the old guild's log also had exactly one
  // row.
  ASSERT_TRUE(RunUntil([this] { return Rows() == QStringList{"pearl"}; }));
  EXPECT_EQ(settings_->NextPageKey(), "p2");

  Script("FetchAuditLog", 500);
  settings_->Hide();
  ASSERT_TRUE(RunUntil([this] { return !settings_->activeSelf(); }));
  PelmoraPlayer::Stats().GuildId = "FALCONS1";
  settings_->Show();
  // A failed fetch adds no row to wait for, so the end of fetching is the signal. The list must be
  // empty by then, although the last page shown belonged to the other guild.
  ASSERT_TRUE(RunUntil([this] { return settings_->EndFetching(); }));
  EXPECT_TRUE(Rows().isEmpty()) << "none of the other guild's entries stay";
  EXPECT_TRUE(settings_->auditFailed());
}

TEST_F(GuildSettingsTest, RowsFollowTheRequestsByPlayerAndTheLeadersNoticeOnlyJoinRequests) {
  std::vector<bool> pending;
  // Collects one value for each FetchRequests call below, to be compared as a whole at the end.
  GuildSettings::JoinRequestsPending.Subscribe(settings_, [&](bool p) { pending.push_back(p); });
  const auto entry = [](bool request, const char* user) {
    GuildRequestData data;
    data.IsRequest = request;
    data.GuildPlayerActionData_.UserId = user;
    data.GuildPlayerActionData_.PlayerName = user;
    return data;
  };
  // Player a is listed twice and c is an invitation sent by the guild. That gives two request rows
  // and one invitation row, and the text counts those three, not the four entries.
  GuildRequests requests{{entry(true, "a"), entry(true, "b"), entry(false, "c"), entry(true, "a")}};
  settings_->FetchRequests(&requests);
  EXPECT_EQ(settings_->requestRows()->count(), 2) << "one row for a player listed twice";
  EXPECT_EQ(settings_->inviteRows()->count(), 1);
  auto* kept = settings_->requestRows()->At<GuildRequestElement>(1);
  EXPECT_EQ(settings_->pendingRequestsTexts().front(), "Pending Requests (3)");

  // Dropping a moves b from index 1 to index 0. The pointer comparison proves that b's row object
  // is reused and not built anew.
  requests = {{entry(true, "b"), entry(false, "c")}};
  settings_->FetchRequests(&requests);
  ASSERT_EQ(settings_->requestRows()->count(), 1);
  EXPECT_EQ(settings_->requestRows()->At<GuildRequestElement>(0), kept);

  requests = {{entry(false, "c")}};
  settings_->FetchRequests(&requests);
  EXPECT_TRUE(settings_->requestsIndicator()) << "a sent invitation waits too";
  settings_->FetchRequests(nullptr);
  EXPECT_TRUE(settings_->noRequests());
  // The values match the four calls: a and b asking, b asking, only the invitation, then null. The
  // invitation lights the indicator but is no join request, so the third value is already false.
  EXPECT_EQ(pending, std::vector<bool>({true, true, false, false}));
}

// A player with a guild never meets the founding page while the guild's profile is on its way.
TEST_F(GuildSettingsTest, APlayerWithAGuildSeesItLoadingUntilItsProfileComes) {
  // As the menu opens, before it follows the guild.
  DatabaseListeners::Instance()->UnSubscribeGuildListeners();
  // The player's stats name a guild but its profile has not come, so the page is neither in a
  // guild nor free to offer founding one.
  auto* page = scene().Add<GuildsManager>();
  EXPECT_FALSE(page->inGuild());
  EXPECT_TRUE(page->waiting()) << "before the menu follows the guild";
  PelmoraPlayer::Stats().GuildId.clear();
  GuildManager::Instance()->ForgetGuild();
  EXPECT_FALSE(page->waiting()) << "without a guild, the way to found one";
  EXPECT_FALSE(page->failed());
}

// The three dots tell of anything waiting, and a page made after the requests came shows its dot.
TEST_F(GuildSettingsTest, TheDotsOfTheTabAndBothSettingsButtonsFollowEveryDelivery) {
  auto* page = scene().Add<GuildsManager>();
  auto* overlay = scene().Add<OverAllUIManager>();
  // Reads all three widgets afresh on each call. Only the settings panel is handed the requests,
  // so the other two dots show that the news spreads from there.
  const auto dots = [&] {
    return std::vector<bool>{settings_->requestsIndicator(), page->requestsIndicator(),
                             overlay->requestsIndicator()};
  };
  const std::vector<bool> none(3, false), all(3, true);
  EXPECT_EQ(dots(), none);
  GuildRequestData invite;
  invite.GuildPlayerActionData_.UserId = "c";
  GuildRequests requests{{invite}};
  settings_->FetchRequests(&requests);
  EXPECT_EQ(dots(), all) << "a sent invitation alone";
  // This page missed the delivery, so its dot must come from remembered state and not from the
  // event alone.
  EXPECT_TRUE(scene().Add<GuildsManager>()->requestsIndicator()) << "a page made later";
  requests.Data.clear();
  settings_->FetchRequests(&requests);
  EXPECT_EQ(dots(), none) << "an empty list";
  // Lights the dots again first; otherwise they would already be out and the last check would
  // prove nothing.
  requests.Data = {invite};
  settings_->FetchRequests(&requests);
  GuildManager::Instance()->MainPageUpdated.Raise(false);
  EXPECT_EQ(dots(), none) << "without the guild";
}

// A received invitation answered over the real server's replies.
TEST_F(GuildSettingsTest, ARefusalThatFailedKeepsTheInvitationUnlessItIsGone) {
  // 213 and 214 mean that there is no invitation left to answer, so the row hides and reports
  // itself gone once. With the other codes the row stays, so the player can try again.
  for (const auto& [status, stays] : std::vector<std::pair<int, bool>>{
           {500, true}, {212, true}, {429, true}, {213, false}, {214, false}}) {
    auto* row = scene().AddInactive<GuildInviteElement>();
    int gone = 0;
    row->onGone = {row, [&gone] { ++gone; }};
    row->Init("FALCONS1");
    Script("PlayerAccept_RejectGuildInvite", status);
    row->Reject();
    ASSERT_TRUE(RunUntil([] { return !GenericPopUp::IsLoading(); })) << status;
    // The loading sign may go before the row has hidden, so the row gets a moment more before it
    // is checked.
    RunFor(0.2);
    EXPECT_EQ(row->activeSelf(), stays) << status;
    EXPECT_EQ(gone, stays ? 0 : 1) << status;
    row->Destroy();
  }
}

}  // namespace

namespace {

// The members list of a guild that the local player leads, over a real server where only the
// local player has a profile. The others' ids sort before any the server hands out, which are
// hex, so that the membership's order does not hang on the local player's.
class GuildMembersTest : public CloudTest {
 protected:
  // The hyphen sorts below digits and letters, so these ids precede even a hex id that starts with
  // 0. Among themselves they run nobody, rookie, veteran.
  static constexpr auto kGone = "0-nobody";
  static constexpr auto kNew = "0-rookie";
  static constexpr auto kBack = "0-veteran";

  void SetUp() override {
    CloudTest::SetUp();
    PelmoraPlayer::MiniProfile().UserId = uid_;
    PelmoraPlayer::Stats().GuildId = "FALCONS1";
    panel_ = scene().Add<LevelTwoParent>()->AddInactive<GuildMembersPanel>();
  }
  void TearDown() override {
    PelmoraPlayer::Stats().GuildId.clear();
    CloudTest::TearDown();
  }
  // Hands over a complete membership, not a change: whoever is not in ids has left. The leader is
  // given apart from the map, so a test can change the leader and keep the same members.
  void Members(const QString& leader, const QStringList& ids) {
    GuildPlayers players;
    players.LeaderId = leader;
    for (const QString& id : ids) players.Players[id] = true;
    GuildProfileData guild;
    guild.Id = "FALCONS1";
    GuildManager::Instance()->Take(guild, players);
  }
  GuildMemberElement* At(int index) const {
    return panel_->memberRows()->At<GuildMemberElement>(index);
  }

  GuildMembersPanel* panel_ = nullptr;
};

TEST_F(GuildMembersTest, TheLeaderComesFirstAndAnUnknownMemberLast) {
  Members(uid_, {kGone, uid_});
  ASSERT_EQ(panel_->memberRows()->count(), 2);
  GuildMemberElement* mine = At(0);
  GuildMemberElement* other = At(1);
  EXPECT_EQ(mine->UserId(), uid_) << "the leader first";
  EXPECT_EQ(mine->place(), 1) << "and numbered first";
  ASSERT_TRUE(RunUntil([mine] { return mine->loaded(); }));
  // Gives the other row time to load by mistake before it is checked that it did not.
  RunFor(0.5);
  EXPECT_TRUE(mine->isLeader());
  EXPECT_FALSE(mine->showActionButton()) << "never on the player's own row";
  EXPECT_FALSE(other->loaded()) << "a member without a profile is not drawn as one";
  EXPECT_TRUE(RunUntil([other] { return other->unavailable(); })) << "but said to be unknown";
  EXPECT_EQ(other->place(), 2) << "numbered where it is shown";

  // Nothing runs between this call and the checks, so the rookie's profile is still awaited, while
  // the other row is already known to have none and goes below it.
  Members(uid_, {kGone, kNew, uid_});
  EXPECT_EQ(At(2), other) << "after the members who are there";
  EXPECT_FALSE(other->showActionButton()) << "no acts on a member whose profile never came";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(At(i)->place(), i + 1) << "the numbers run down the list";

  Members(uid_, {kNew, uid_, kBack});
  EXPECT_FALSE(other->activeSelf());
  // The row of the member who left still takes up an index while hidden, so the veteran may stand
  // at 2 or 3. Its number counts visible rows only: leader 1, rookie 2, veteran 3.
  GuildMemberElement* back = At(2)->UserId() == kBack ? At(2) : At(3);
  ASSERT_EQ(back->UserId(), kBack);
  EXPECT_EQ(back->place(), 3) << "a member who left gives up its number";

  Members(uid_, {kNew, uid_});
  EXPECT_FALSE(other->activeSelf()) << "a member who left is hidden";
  Members(uid_, {kNew, uid_, kBack});
  Members(uid_, {kGone, kNew, uid_});
  EXPECT_TRUE(other->activeSelf()) << "and the same row comes back";
  // Four different ids have appeared so far and each has one row. The count includes the veteran's
  // row, which is hidden now.
  EXPECT_EQ(panel_->memberRows()->count(), 4);

  // The rookie leads without a loaded profile, so leadership outranks the rule that puts unknown
  // members last.
  Members(kNew, {kGone, kNew, uid_});
  EXPECT_EQ(At(0)->UserId(), kNew) << "the new leader moves up";
  EXPECT_FALSE(mine->isLeader());
}

}  // namespace
