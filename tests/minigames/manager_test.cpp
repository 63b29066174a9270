/*
 * Checks the mini games manager: buckets, cached definitions, registration, player data, configs
 * and leaderboards. Its answers come through callbacks, so Start, UserData and Config each pass
 * one and run the engine until it is called. Reads and Registrations count over the requests that
 * TakeRequests hands out, and each call uses up the whole batch, so only one of them can be asked
 * about the same stretch of traffic.
 */
#include "account/player/pelmora_player.h"
#include "backend/firebase_database_client.h"
#include "engine/stored_settings.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "minigames/pelmora_mini_games_manager.h"
#include "tests/minigames/mini_games_fixture.h"

using namespace Pelmora::MiniGames;
using Manager = PelmoraMiniGamesManager;

namespace {

TEST(MiniGameBuckets, TheHashWrapsAndTheRemainderKeepsItsSignBeforeItsSizeIsTaken) {
  // The expected buckets agree with a hash that multiplies by 31 and adds each character's code
  // plus the shift. For abc that is 97 * 961 + 98 * 31 + 99 = 96354, which leaves 4 of 10; with a
  // shift of 7 it is 104 * 961 + 105 * 31 + 106 = 103305, which leaves 5.
  EXPECT_EQ(Manager::GetUserBucket("abc", 10, 0), "Bucket_4");
  EXPECT_EQ(Manager::GetUserBucket("abc", 10, 7), "Bucket_5");
  // The wrapped hash is negative here and leaves -10 of 16, whose size is 10. A remainder that is
  // never negative would put the same player in another bucket.
  EXPECT_EQ(Manager::GetUserBucket("user-0001", 16, 3), "Bucket_10") << "a floor remainder gives 6";
  EXPECT_EQ(Manager::GetUserBucket("", 3, 0), "Bucket_0");
}

class MiniGameManager : public MiniGamesTest {
 protected:
  void SetUp() override {
    MiniGamesTest::SetUp();
    // Drops the requests made while the fixture was set up, so that the counts begin with the
    // test's own.
    TakeRequests();
  }
  // The database reads of a location since the last look.
  int Reads(const QString& location) {
    int reads = 0;
    for (const Json& line : TakeRequests()) {
      const std::string text = line.dump();
      // Adds one for each request that names the location, however often it does; registration
      // calls are left out, as they are no reads.
      reads += text.find(location.toStdString()) != std::string::npos &&
               text.find("MiniGamesRegisterUser") == std::string::npos;
    }
    return reads;
  }
  int Registrations() {
    int calls = 0;
    for (const Json& line : TakeRequests()) {
      calls += line.dump().find("MiniGamesRegisterUser") != std::string::npos;
    }
    return calls;
  }
  void Start() {
    bool started = false;
    Manager::Init({AppOwner(), [&] { started = true; }});
    ASSERT_TRUE(RunUntil([&] { return started; }));
  }
  std::shared_ptr<const BasicMiniGameUserData> UserData(const QString& id, bool force) {
    // The optional tells no answer yet from an answer of null, which is a proper result for an
    // unreadable node or a bad id. With a bare pointer the wait could not end on null.
    std::optional<std::shared_ptr<const BasicMiniGameUserData>> got;
    Manager::GetMiniGameUserData(id, force, {AppOwner(), [&](const auto& data) { got = data; }});
    EXPECT_TRUE(RunUntil([&] { return got.has_value(); }));
    return got.value_or(nullptr);
  }
  template <class T>
  std::shared_ptr<const T> Config(const QString& id) {
    std::optional<std::shared_ptr<const T>> got;
    Manager::GetMiniGameConfig<T>(id, {AppOwner(), [&](const auto& config) { got = config; }});
    EXPECT_TRUE(RunUntil([&] { return got.has_value(); }));
    return got.value_or(nullptr);
  }
  // One active and one inactive game: the active list must name wheel alone, while the stored text
  // keeps both.
  static constexpr auto kDefinitions = R"({"version": 7, "miniGames": {
      "wheel": {"active": true, "miniGame_type": "basic", "min_version": "0.1"},
      "off": {"active": false, "miniGame_type": "basic", "min_version": "0.1"}}})";
};

TEST_F(MiniGameManager, TheCachedDefinitionsServeWhileTheirVersionMatches) {
  StoredSettings::SetString(PelmoraMiniGamesHandler::MINI_GAMES_DEFS, kDefinitions);
  // The server names another game than the stored text does under the same version 7, so the
  // active list tells which of the two was used.
  Set("MiniGames/Definitions",
      R"({"version": 7, "miniGames": {"other": {"active": true, "min_version": "0.1"}}})");
  Set("MiniGames/Definitions/version", "7");
  Start();
  EXPECT_EQ(Manager::GetActiveMiniGames(), std::vector<QString>{"wheel"});
  // The quote mark closes the path in the request's text, so a read of the version below it is not
  // counted.
  EXPECT_EQ(Reads("MiniGames/Definitions\""), 0) << "only the version was read";

  // A changed version and a missing one both make the stored text stale. Start then replaces it
  // with the server's, which is why each pass stores the old text again.
  for (const QString& version : {"8", "null"}) {
    StoredSettings::SetString(PelmoraMiniGamesHandler::MINI_GAMES_DEFS, kDefinitions);
    Set("MiniGames/Definitions/version", version);
    Start();
    EXPECT_EQ(Manager::GetActiveMiniGames(), std::vector<QString>{"other"})
        << version.toStdString();
    EXPECT_FALSE(
        StoredSettings::GetString(PelmoraMiniGamesHandler::MINI_GAMES_DEFS).contains("wheel"));
  }
  // Stored text that cannot be parsed counts as none: the server's definitions are read and
  // written over it.
  StoredSettings::SetString(PelmoraMiniGamesHandler::MINI_GAMES_DEFS, "{broken");
  Set("MiniGames/Definitions", kDefinitions);
  Start();
  EXPECT_EQ(Manager::GetActiveMiniGames(), std::vector<QString>{"wheel"});
  EXPECT_TRUE(StoredSettings::GetString(PelmoraMiniGamesHandler::MINI_GAMES_DEFS).contains("off"));
}

TEST_F(MiniGameManager, AnActiveGameWithoutThePlayersNodeRegistersOnceAndNoneRegistersNothing) {
  Set("MiniGames/Definitions", "null");
  // Start waits for the callback, so this also checks that Init answers when there are no
  // definitions.
  Start();
  EXPECT_TRUE(Manager::GetActiveMiniGames().empty());
  EXPECT_EQ(Registrations(), 0);
  Set("MiniGames/Definitions", kDefinitions);
  Start();
  // Registration may reach the server after Init has answered, and a second, unwanted call would
  // need time to show as well.
  RunFor(0.5);
  EXPECT_EQ(Registrations(), 1);
  Set("MiniGames/Data/wheel/Players/" + uid_, R"({"registered": true})");
  // Forced, so that the node now marked as registered is read before the manager starts again.
  UserData("wheel", true);
  Start();
  RunFor(0.5);
  EXPECT_EQ(Registrations(), 0);
}

TEST_F(MiniGameManager, OnlyAMissingNodeGivesAFreshRecordAndAFailedReadKeepsTheLastOne) {
  QStringList announced;
  Manager::OnMiniGameUserDataUpdated.Subscribe(
      AppOwner(), [&](const QString& id, const BasicMiniGameUserData& data) {
        announced << id + ":" + QString::number(data.tickets);
      });
  const auto fresh = UserData("wheel", true);
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->registered);
  Set("MiniGames/Data/wheel/Players/" + uid_, R"({"registered": true, "tickets": 4})");
  EXPECT_EQ(UserData("wheel", true)->tickets, 4);
  // Tickets given as a word make the whole node unreadable. The held record with 4 tickets is
  // answered again and not announced, so the list ends at two entries.
  Set("MiniGames/Data/wheel/Players/" + uid_, R"({"registered": true, "tickets": "lots"})");
  const auto kept = UserData("wheel", true);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->tickets, 4) << "an unreadable node is no news";
  EXPECT_TRUE(kept->registered);
  EXPECT_EQ(announced, (QStringList{"wheel:0", "wheel:4"}));
  Set("MiniGames/Data/broken/Players/" + uid_, R"({"tickets": "lots"})");
  EXPECT_EQ(UserData("broken", true), nullptr) << "nothing held before: no record at all";
  EXPECT_EQ(UserData("../x", true), nullptr);
  RunFor(0.5);
  // Reading a player's data registers nobody, even where the node is missing.
  EXPECT_EQ(Registrations(), 0);
}

// Held data is the signed-in player's: another who signs in on the same run reads their own.
TEST_F(MiniGameManager, AnotherPlayerSignedInReadsTheirOwnDataNotTheLastOnes) {
  Set("MiniGames/Data/wheel/Players/" + uid_, R"({"registered": true, "tickets": 4})");
  ASSERT_EQ(UserData("wheel", false)->tickets, 4);
  ASSERT_EQ(PelmoraPlayer::GetUserId(), uid_);
  AuthKit* auth = CloudApp::Instance()->auth;
  auth->SignOut();
  auth->SignInAnonymously(done);
  Outcome();
  ASSERT_NE(PelmoraPlayer::GetUserId(), uid_);
  // Not forced, so a record held without regard to the player would come back here with 4 tickets.
  const auto theirs = UserData("wheel", false);
  ASSERT_TRUE(theirs);
  EXPECT_EQ(theirs->tickets, 0);
  EXPECT_FALSE(theirs->registered);
}

TEST_F(MiniGameManager, AConfigIsReadOnceAsTheTypeOfTheFirstRequest) {
  Set("MiniGames/Configs/wheel", R"({"rewards": [{"Id": "Coin", "Amount": 5}]})");
  Set("MiniGames/Configs/other", R"({"max_free_entries": 1})");
  using Wheel = SpinTheWheel::SpinTheWheelMiniGameConfig;
  // The first request settles the type of the held record. Held as Wheel, it also serves requests
  // for its base type; the config of other is held as the base and cannot serve as Wheel.
  ASSERT_TRUE(Config<Wheel>("wheel"));
  EXPECT_TRUE(Config<BasicMiniGameConfig>("wheel")) << "a base type finds the derived record";
  EXPECT_EQ(Reads("MiniGames/Configs/wheel"), 1);
  ASSERT_TRUE(Config<BasicMiniGameConfig>("other"));
  EXPECT_EQ(Config<Wheel>("other"), nullptr) << "the more derived type than the cached one";
  EXPECT_EQ(Config<BasicMiniGameConfig>("absent"), nullptr);
  Set("MiniGames/Configs/absent", R"({"max_free_entries": 1})");
  EXPECT_TRUE(Config<BasicMiniGameConfig>("absent")) << "a missing config is read again";
}

TEST_F(MiniGameManager, ALeaderboardIsTheBucketBestFirstAndIsKeptForFiveMinutes) {
  // With a single bucket every remainder is 0, so the player's board is surely Bucket_0.
  Set("MiniGames/Configs/wheel",
      R"({"leaderboards": {"weekly": {"bucket_count": 1}}, "leaderboard_shift": 0})");
  // The priorities are the negated values, so ascending order puts the best first. The value of b
  // is beyond 32 bits and would lose its first place if it were narrowed.
  Set("MiniGames/Data/wheel/Leaderboards/weekly/Bucket_0", R"({
      "a": {"display_name": "A", "value": 10, ".priority": -10},
      "b": {"display_name": "B", "value": 5000000000, ".priority": -5000000000},
      "c": {"display_name": "C", "value": 40, ".priority": -40}})");
  std::shared_ptr<const MiniGameLeaderboard> first, second;
  Manager::FetchLeaderboard(uid_, "wheel", "weekly", 30,
                            {AppOwner(), [&](const auto& board) { first = board; }});
  ASSERT_TRUE(RunUntil([&] { return first != nullptr; }));
  QStringList order;
  for (const auto& [id, entry] : first->entries) order << id;
  EXPECT_EQ(order, (QStringList{"b", "c", "a"}));
  Manager::FetchLeaderboard(uid_, "wheel", "weekly", 30,
                            {AppOwner(), [&](const auto& board) { second = board; }});
  ASSERT_TRUE(RunUntil([&] { return second != nullptr; }));
  // The same object, not an equal one: the second answer comes from the cache.
  EXPECT_EQ(first, second);
  EXPECT_EQ(Reads("Leaderboards"), 1);

  // A flag of its own marks the answer, so that a null board would end the wait too.
  bool answered = false;
  std::shared_ptr<const MiniGameLeaderboard> none;
  Manager::FetchLeaderboard(uid_, "wheel", "monthly", 30, {AppOwner(), [&](const auto& board) {
                                                             none = board;
                                                             answered = true;
                                                           }});
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  EXPECT_EQ(none, first) << "the cache is kept by game alone";
}

}  // namespace
