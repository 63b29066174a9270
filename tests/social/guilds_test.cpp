/*
 * Checks the guild rules first as plain functions, for levels, unlockable bands, records and join
 * states, and then the live reads of a guild against a test server. In the live part the fixture
 * writes guild records through the server's admin commands, and Follow starts the chain of
 * listeners that delivers them through DatabaseListeners and GuildManager. Handlers subscribed in
 * the set-up record each delivery in lists, and the tests compare those lists after waiting. The
 * last test goes through the developer's panel to the real functions and reads the result back
 * from the server.
 */
#include "account/player/pelmora_player.h"
#include "backend/database_listeners.h"
#include "backend/firebase_database_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "social/guilds/guild_join.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/tester/guilds_tester.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

// The level is one more than the number of thresholds reached, and the progress is the share of
// the way from the last one reached to the next. With 200 that is level 2 and (200 - 100) / (300 -
// 100) = 0.5. Past the last threshold the progress stays at 1, and below zero it stays at 0.
TEST(GuildLevels, LevelAndProgressFollowTheThresholds) {
  struct Case {
    int exp, level;
    float progress;
  };
  const std::vector<int> thresholds = {100, 300, 600};
  for (const Case& c : std::vector<Case>{{0, 1, 0},
                                         {100, 2, 0},
                                         {200, 2, 0.5},
                                         {599, 3, 299.f / 300},
                                         {600, 4, 1},
                                         {5000, 4, 1},
                                         {-50, 1, 0}}) {
    EXPECT_EQ(GuildProfileData::LevelOf(c.exp, thresholds), c.level) << c.exp;
    EXPECT_FLOAT_EQ(GuildProfileData::LevelProgressOf(c.exp, thresholds), c.progress) << c.exp;
  }
  // With no thresholds there is nothing to climb: the level is 1 and the bar is full.
  EXPECT_EQ(GuildProfileData::LevelOf(700, {}), 1);
  EXPECT_EQ(GuildProfileData::LevelProgressOf(700, {}), 1);
  // Thresholds that do not rise, as a damaged catalogue might hold, give no share past the ends.
  EXPECT_EQ(GuildProfileData::LevelProgressOf(150, {100, 100, 200}), 0.5f);
}

// The band taken is the last one whose start is not above the level, so 9 still gets the band of
// 5. Level 0 lies before the first band and gets that one anyway.
TEST(GuildLevels, ABandRunsFromItsStartToTheNextOnesAndTheShippedOnesCoverEveryLevel) {
  const GuildUnlockables bands{{{"f1", "b1", 1}, {"f5", "b5", 5}, {"f10", "b10", 10}}};
  for (const auto& [level, frame] : std::vector<std::pair<int, QString>>{
           {0, "f1"}, {1, "f1"}, {4, "f1"}, {5, "f5"}, {9, "f5"}, {10, "f10"}, {99, "f10"}}) {
    EXPECT_EQ(bands.GetLevelDataByLevel(level).Frame, frame) << level;
  }
  const auto& shipped = GuildUnlockables::Shipped().LevelsData;
  ASSERT_GE(shipped.size(), 5u);
  // A first band that starts at 1 and starts that never fall are what let the lookup find the
  // right band for every level.
  EXPECT_EQ(shipped.front().startLevel, 1);
  EXPECT_TRUE(std::ranges::is_sorted(shipped, {}, &GuildLevelData::startLevel));
}

TEST(GuildRecords, TheyReadAsTheServerWritesThem) {
  const auto players = FromJsonText<GuildPlayers>(
      QString(R"({"LeaderId": "a", "Players": {"a": true, "b": true}})"));
  // The parsed value is optional, so the test must stop here before it is dereferenced below.
  ASSERT_TRUE(players);
  EXPECT_TRUE(players->IsMember("b"));
  EXPECT_FALSE(players->IsMuted("b")) << "without the map, nobody is muted";

  const auto request =
      FromJsonText<GuildRequestData>(QString(R"({"IsRequest": true, "RequestTime": 1800000000000,
                  "GuildPlayerActionData": {"UserId": "u", "PlayerName": "Noor"}})"));
  ASSERT_TRUE(request);
  EXPECT_EQ(request->GuildPlayerActionData_.PlayerName, "Noor");
  // This time in milliseconds does not fit in 32 bits, so the check also guards the width of the
  // field.
  EXPECT_EQ(request->RequestTime, 1'800'000'000'000);

  // The dash goes after the fourth character, however many follow it.
  EXPECT_EQ(GuildProfileData::ShownId("ABCDEFGH"), "ABCD-EFGH");
  EXPECT_EQ(GuildProfileData::ShownId("ABCDEF"), "ABCD-EF");
}

TEST(GuildJoinStates, PrivacyDecidesUnlessThePlayerHasAskedOrBeenInvited) {
  GuildProfileData guild;
  guild.Id = "G1";
  // The flag tells who began: true for the player's own request, false for an invitation from the
  // guild. An entry that matches the guild's id wins over its privacy.
  const PlayerGuildRequests requests{{{true, "ASKED"}, {false, "INVITES"}}};
  struct Case {
    const char* id;
    const char* privacy;
    GuildJoinState state;
  };
  for (const Case& c : std::vector<Case>{{"G1", "Public", GuildJoinState::Join},
                                         {"G1", "Closed", GuildJoinState::Request},
                                         {"G1", "Private", GuildJoinState::InviteOnly},
                                         {"G1", "Nonsense", GuildJoinState::Join},
                                         {"G1", "", GuildJoinState::Join},
                                         {"G1", "Search", GuildJoinState::Join},
                                         {"ASKED", "Closed", GuildJoinState::RequestSent},
                                         {"INVITES", "Private", GuildJoinState::AcceptInvite}}) {
    // G1 is in neither entry, so its rows test privacy alone. Only Closed and Private restrict
    // joining; an unknown, empty or Search value counts as open.
    guild.Id = c.id;
    guild.GuildPrivacy = c.privacy;
    EXPECT_EQ(JoinStateOf(guild, &requests), c.state) << c.id << " " << c.privacy;
  }
}

// The player's guild on a real server, followed through the hub.
class GuildChain : public CloudTest {
 protected:
  static constexpr auto kGuild = "FALCONS1";

  void SetUp() override {
    CloudTest::SetUp();
    FirebaseDatabaseClient::SetCanUseFirebaseSDK(true);
    FirebaseDatabaseClient::SetCanUseFirebaseRequests(false);
    CollectiveProfile profile;
    profile.ProfileData.MiniProfile.UserId = uid_;
    profile.ProfileStats.GuildId = kGuild;
    // The local profile and the server's records must name the same player and guild, because the
    // chain starts from the local stats and reads the rest from the server.
    PelmoraPlayer::UseProfile(profile, {});
    Set("Guilds/GuildsProfiles/FALCONS1", R"({"Id": "FALCONS1", "Name": "Falcons", "Exp": 10})");
    SetLeader(uid_);
    Set("Users-V2/" + uid_ + "/ProfileStats/GuildId", R"("FALCONS1")");
    auto* guild = GuildManager::Instance();
    // Null is recorded as 0. On any other delivery the first entry is read at once, which relies
    // on an empty set of requests coming as null and never as an empty list.
    guild->RequestsChanged.Subscribe(AppOwner(), [this](const GuildRequests* requests) {
      requests_.push_back(requests ? int(requests->Data.size()) : 0);
      if (requests) oldest_ = requests->Data.front().GuildPlayerActionData_.UserId;
    });
    guild->LastMessageArrived.Subscribe(
        AppOwner(), [this](const NewThreadMessage& message) { messages_ << message.Message; });
    // A null message means that nothing is pinned, and it is recorded as a word so that removals
    // show up in the list too.
    guild->PinnedMessageChanged.Subscribe(AppOwner(), [this](const NewThreadMessage* message) {
      pinned_ << (message ? message->Message : "none");
    });
  }
  void TearDown() override {
    DatabaseListeners::Instance()->UnsubscribeAll();
    PelmoraPlayer::Stats().GuildId.clear();
  }

  // The value is raw JSON, so a plain string must bring its own quotes, as the guild id in the
  // set-up does.
  void Set(const QString& path, const QString& json) {
    server_->Admin({"set", path.toStdString(), json.toStdString()});
  }
  // Writes the whole record anew with the same two members, the local player and m, so only the
  // leader differs between calls.
  void SetLeader(const QString& leader) {
    Set("Guilds/GuildsPlayers/FALCONS1",
        R"({"LeaderId": ")" + leader + R"(", "Players": {")" + uid_ + R"(": true, "m": true}})");
  }
  // Request 0 has key r00 and time 1000, and request 11 has key r11 and time 989. The padded keys
  // rise while the times fall, so a window taken by key would differ from one taken by time.
  void AddRequests(int count) {
    for (int i = 0; i < count; ++i) {
      // Keys in one order, times in the other: the window is sorted by time.
      Set(QString("Guilds/RequestsV2/FALCONS1/r%1").arg(i, 2, 10, QChar('0')),
          QString(R"({"IsRequest": true, "RequestTime": %1,
                      "GuildPlayerActionData": {"UserId": "p%2"}})")
              .arg(1000 - i)
              .arg(i));
    }
  }
  static DatabaseListeners& Hub() { return *DatabaseListeners::Instance(); }
  // Returns once the players record has come, which is what tells whether the local player leads
  // and may hear the requests.
  void Follow() {
    GuildManager::Instance()->GetGuildProfileData();
    ASSERT_TRUE(RunUntil([] { return GuildManager::Instance()->MyGuildPlayers() != nullptr; }));
  }

  std::vector<int> requests_;
  QString oldest_;
  QStringList messages_, pinned_;
};

TEST_F(GuildChain, TheLeaderFollowsTheRequestsInAWindowThatGrowsByTen) {
  AddRequests(12);
  Follow();
  ASSERT_TRUE(RunUntil([this] { return !requests_.empty(); }));
  // The window holds the ten latest of the twelve, p0 to p9 with times 1000 to 991. The oldest of
  // them, p9, comes first, and p10 and p11 are left out until the window grows.
  EXPECT_EQ(requests_.back(), 10);
  EXPECT_EQ(oldest_, "p9") << "the oldest of the window first";
  EXPECT_TRUE(Hub().HasMoreGuildRequests());

  Hub().LoadMoreGuildRequests();
  EXPECT_EQ(Hub().GuildRequestsLimit(), 20);
  ASSERT_TRUE(RunUntil([this] { return requests_.back() == 12; }));
  // Twelve entries do not fill a window of twenty, so the list is known to be complete and the
  // next call leaves the limit alone.
  EXPECT_FALSE(Hub().HasMoreGuildRequests());
  Hub().LoadMoreGuildRequests();
  EXPECT_EQ(Hub().GuildRequestsLimit(), 20) << "nothing more to ask for";

  server_->Admin({"remove", "Guilds/RequestsV2/FALCONS1"});
  ASSERT_TRUE(RunUntil([this] { return requests_.back() == 0; })) << "none is null";
}

TEST_F(GuildChain, AMemberHearsNoRequestsUntilPromoted) {
  SetLeader("m");
  AddRequests(3);
  Follow();
  // Nothing can be waited for when no delivery is expected, so the test gives one time to arrive.
  RunFor(0.5);
  EXPECT_TRUE(requests_.empty());

  // Only the players record changes here. The running chain must notice the new leader and start
  // the requests by itself.
  SetLeader(uid_);
  ASSERT_TRUE(RunUntil([this] { return !requests_.empty(); }));
  EXPECT_EQ(requests_.back(), 3);
}

TEST_F(GuildChain, ChatNewsPassOnlyAfterTheChatsFirstFetchAndAPinCanGo) {
  Set("Chat-Threads/Messages_V3/FALCONS1/LastMessage", R"({"MessageId": "1", "Message": "old"})");
  Follow();
  // The first report about the pin shows that the chat listeners are at work before the next
  // message is written.
  ASSERT_TRUE(RunUntil([this] { return !pinned_.isEmpty(); }));
  EXPECT_EQ(pinned_.back(), "none");

  Set("Chat-Threads/Messages_V3/FALCONS1/LastMessage", R"({"MessageId": "2", "Message": "early"})");
  // A later write, to know that the earlier one has come.
  Set("Chat-Threads/Messages_V3/FALCONS1/PinnedMessage",
      R"({"MessageId": "2", "Message": "mark"})");
  ASSERT_TRUE(RunUntil([this] { return pinned_.back() == "mark"; }));
  // Opens the way for chat news. Neither the message stored before the chain began nor the one
  // written while it waited may reach the handler, so only the third is recorded.
  Hub().SetGuildChatFetchStarted();
  Set("Chat-Threads/Messages_V3/FALCONS1/LastMessage", R"({"MessageId": "3", "Message": "new"})");
  ASSERT_TRUE(RunUntil([this] { return !messages_.isEmpty(); }));
  EXPECT_EQ(messages_, QStringList{"new"}) << "what came before the fetch is in its first page";

  Set("Chat-Threads/Messages_V3/FALCONS1/PinnedMessage", R"({"MessageId": "3", "Message": "new"})");
  ASSERT_TRUE(RunUntil([this] { return pinned_.back() == "new"; }));
  server_->Admin({"remove", "Chat-Threads/Messages_V3/FALCONS1/PinnedMessage"});
  ASSERT_TRUE(RunUntil([this] { return pinned_.back() == "none"; }));
}

TEST_F(GuildChain, ASecondSubscriptionEndsTheFirstAndLosingTheGuildEndsIt) {
  Follow();
  // The server holds no requests, so each chain delivers a single null, recorded as one entry. The
  // size of the list therefore counts the chains that have started.
  ASSERT_TRUE(RunUntil([this] { return requests_.size() == 1; }));
  // Follow has already made this call once; the flag is lowered so that the next call subscribes
  // again.
  GuildManager::Instance()->IsCallGetGuildProfileData = false;
  GuildManager::Instance()->GetGuildProfileData();
  EXPECT_FALSE(GuildManager::Instance()->MyGuildData()) << "the first chain's data is dropped";
  ASSERT_TRUE(RunUntil([this] { return requests_.size() == 2; }));
  // Writing the same leader again must not start the requests a second time, so the count stays at
  // 2, one for each chain.
  SetLeader(uid_);
  ASSERT_TRUE(RunUntil([this] { return pinned_.size() == 2; }));
  RunFor(0.3);
  EXPECT_EQ(requests_.size(), 2u) << "each listener of the new chain starts once";

  PelmoraPlayer::Stats().GuildId.clear();
  // Changing the stats does nothing by itself; the hub compares guild ids when this event is
  // raised. The checks follow without a wait, so the chain must end within the call.
  PelmoraPlayer::StatsDelivered.Raise();
  EXPECT_FALSE(Hub().FollowsGuild());
  EXPECT_FALSE(GuildManager::Instance()->MyGuildData());
  EXPECT_FALSE(Hub().IsSubscribed("Guilds/GuildsProfiles/FALCONS1"));
}

// Both ways out of a guild end its reads at once: the player's own leaving, and a guild id that
// changes straight to another, as two quick changes can bring.
TEST_F(GuildChain, LeavingEndsTheChainAndAnotherGuildIdFollowsThatGuild) {
  Follow();
  PelmoraPlayer::Stats().GuildId = "PEARLS22";
  PelmoraPlayer::StatsDelivered.Raise();
  EXPECT_EQ(Hub().SubscribedGuildId(), "PEARLS22");
  EXPECT_FALSE(Hub().IsSubscribed("Guilds/GuildsProfiles/FALCONS1"));

  Script("LeaveGuild", 200);
  // No stats event is raised by the test this time, so it is the successful call that has to end
  // the chain.
  Cloud::LeaveGuild("PEARLS22", "Sami", "1#0#000", done, failed, false);
  EXPECT_EQ(Outcome(), "done");
  EXPECT_FALSE(Hub().FollowsGuild()) << "no read of the guild is left behind";
  EXPECT_FALSE(GuildManager::Instance()->MyGuildData());
}

}  // namespace

namespace {

// The developer's panel calls the real functions, and a founded guild takes the emblem's picture.
TEST_F(CloudTest, TheGuildsTesterFoundsAGuildWithItsEmblemAndLogsARefusal) {
  // The founding is not scripted and runs on the server's own records, so the player is given
  // plenty of gems there first.
  server_->Admin({"set", "Users-V2/" + uid_.toStdString() + "/ProfileStats/Gems", "100000"});
  auto* tester = scene().Add<LevelThreeParent>()->Add<GuildsTester>();
  tester->Open();
  tester->TestCreate();
  EXPECT_TRUE(GenericPopUp::IsLoading());
  // The picture is set after the guild is founded, so reading the profile any earlier could miss
  // the emblem.
  ASSERT_TRUE(RunUntil([tester] { return tester->logText().contains("Picture"); }));
  ASSERT_TRUE(RunUntil([] { return !GenericPopUp::IsLoading(); }));
  // The panel puts the new guild's id into its own input, which is how the test learns what to
  // read back.
  const QString guild = tester->guildIdInput()->text();
  const Json profile =
      Json::parse(server_->Admin({"get", "Guilds/GuildsProfiles/" + guild.toStdString()}));
  EXPECT_EQ(profile["Name"], "Test Guild");
  EXPECT_EQ(profile["AvatarUrl"], "1#3#000");

  // No guild has this id, so the real function refuses. The code must reach the log and the
  // loading sign must be gone by then.
  tester->guildIdInput()->set_text("NOSUCHID");
  tester->TestJoinGuild();
  ASSERT_TRUE(RunUntil([tester] { return tester->logText().contains("JoinGuild: failed 210"); }))
      << tester->logText().toStdString();
  EXPECT_FALSE(GenericPopUp::IsLoading());
}

}  // namespace
