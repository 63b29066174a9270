/*
 * Exercises the cloud calls against a local server, some through the server's own functions and
 * others with a reply that Script() sets in advance. The tests hand over the fixture's done and
 * failed spies, which append a label and arguments to one shared list. Outcome() lets time run,
 * then returns that list and empties it, so a call can be judged alone only if Outcome() follows
 * before the next. Where the content of a record matters, Into() stores it before passing the call
 * on to the spy.
 */
#include "app/game_statics.h"
#include "backend/firebase_database_client.h"
#include "backend/http_requests.h"
#include "base/catalogue/bundle_data.h"
#include "base/social/friends.h"
#include "cloud/reply_records.h"
#include "cloud/request_records.h"
#include "engine/files.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "tests/backend/scripted_server.h"
#include "tests/cloud/cloud_fixture.h"
#include "tests/framework/log_spy.h"

namespace {

using CloudCalls = CloudTest;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Keeps the first argument of a completion, and counts as a call for `Outcome`.
template <class T, class... Rest>
Callback<const T&, Rest...> Into(T& kept, VoidCallback done) {
  // The spy gets no arguments here, so Outcome() reads "done" and not "done record". Since kept is
  // held by reference, the variable must outlive the call.
  return {AppOwner(), [&kept, done](const T& value, Rest...) {
            kept = value;
            done();
          }};
}

TEST_F(CloudCalls, ANewPlayerPlaysLevelsUpAndBuysThroughTheRealFunctions) {
  PlayerInventory inventory;
  Cloud::GetPlayerInventory(Into(inventory, done), failed);
  ASSERT_EQ(Outcome(), "done");
  EXPECT_TRUE(inventory.GetItem("Marble_Solid_0")->IsPermenant());

  Cloud::EnterGame("dragon", done, failed);
  EXPECT_EQ(Outcome(), "failed 215");
  Cloud::EnterGame("first_game", done, failed);
  EXPECT_EQ(Outcome(), "done");
  GameStats counters{.EnemyMarbles = 2};
  ProfileStats won;
  Cloud::WinGame("first_game", counters, Into(won, done), failed);
  ASSERT_EQ(Outcome(), "done");
  EXPECT_EQ(won.Wins, 1);
  EXPECT_EQ(won.Kills, 2);
  Cloud::ClaimReward("Double_Coins", "first_game", done, failed);
  EXPECT_THAT(Outcome().toStdString(), testing::MatchesRegex("done [1-9][0-9]*"));

  RewardItemsInfo rewards;
  Cloud::ClaimLevelUpReward(Into(rewards, done), failed);
  ASSERT_EQ(Outcome(), "done");
  EXPECT_FALSE(rewards.Items.empty());

  ProfileStats afterBuying;
  // BuyItem completes with two records. The type of the second cannot be deduced from afterBuying,
  // so the template arguments are spelled out.
  Cloud::BuyItem("Gift_Coffee_1", "Gifts", "", 0,
                 Into<ProfileStats, const InventoryItem&>(afterBuying, done), failed);
  ASSERT_EQ(Outcome(), "done");
  // The comparison reaches back to the win, so it also holds the two claims in between to leaving
  // ItemsCount alone.
  EXPECT_EQ(afterBuying.ItemsCount, won.ItemsCount + 1);

  Cloud::ChangePlayerName("Sami & سامي", done);
  EXPECT_EQ(Outcome(), "done 200");
  Cloud::GetPlayerMiniProfile(uid_, done, failed);
  ASSERT_EQ(Outcome(), "done record");
  EXPECT_EQ(GameStatics::PlayerMiniProfiles.at(uid_)->DisplayName, "Sami & سامي");
  EXPECT_EQ(GameStatics::PlayerMiniProfiles.at(uid_)->Coins, afterBuying.Coins);
}

TEST_F(CloudCalls, ASuccessWithoutItsRecordIsAFailure) {
  GameStats counters;
  // The bodies run from nothing, through text that is not JSON and JSON of the wrong kind, to a
  // record whose NewPlayerStats is a number. Status 200 does not help: the caller hears -1.
  for (const char* body : {"", "null", "[]", "<html>", "{}", R"({"NewPlayerStats": 5})"}) {
    Script("WinGame", 200, body);
    Cloud::WinGame("t", counters, done, failed);
    EXPECT_EQ(Outcome(), "failed -1") << body;
  }
  Script("GetPlayerMiniProfile", 204);
  Cloud::GetPlayerMiniProfile("o", done, failed);
  EXPECT_TRUE(Outcome().startsWith("failed"));
  EXPECT_TRUE(GameStatics::PlayerMiniProfiles.empty());
}

TEST_F(CloudCalls, SomeStatusesMeanMoreThanFailure) {
  // NotifyFriends ends without a request or a callback when the friend list is empty, so its rows
  // need one friend.
  KnownFriends::FriendList.resize(1);
  const struct {
    const char* function;
    int status;
    const char* body;
    std::function<void()> call;
    const char* outcome;
  } cases[] = {
      {"ClaimReward", 218, "<html>", [&] { Cloud::ClaimReward("r", "", done, failed); },
       "failed 218"},
      {"NotifyFriends", 218, "", [&] { Cloud::NotifyFriends(done, failed); }, "done"},
      {"NotifyFriends", 219, "", [&] { Cloud::NotifyFriends(done, failed); }, "done"},
      {"SavePurchasePayload", 201, "", [&] { Cloud::SavePurchasePayload({}, done, failed); },
       "done 0"},
      {"ProcessIAPV2", 201, "{}", [&] { Cloud::ProcessIAPV2({}, {}, nullptr, done, failed); },
       "done record"},
      {"ProcessIAPV2", 204, "", [&] { Cloud::ProcessIAPV2({}, {}, nullptr, done, failed); },
       "done none"},
      {"MarkSystemMailAsRead", 200, "", [&] { Cloud::MarkSystemMailAsRead("m", done, failed); },
       "done none"},
      {"MiniGamesClaimMissions", 200, "oops",
       [&] { Cloud::MiniGamesClaimMissions("g", done, failed); },
       R"(failed "The reply is not a JSON object")"},
  };
  // A pointer prints as "record" or "none", so ProcessIAPV2 succeeds with a record at 201 and with
  // a null pointer at 204. ClaimReward reports 218 itself although its body is not JSON, and
  // SavePurchasePayload turns 201 into 0 where 200 gives 1.
  for (const auto& c : cases) {
    Script(c.function, c.status, c.body);
    c.call();
    EXPECT_EQ(Outcome(), c.outcome) << c.function << ' ' << c.status;
  }
}

TEST_F(CloudCalls, WithoutATokenOrAPurposeNothingIsSent) {
  Cloud::NotifyFriends(done, failed);
  Cloud::ChangePlayerName("", done);
  EXPECT_EQ(Outcome(), "");
  Cloud::GetPlayerMiniProfile("", done, failed);
  EXPECT_EQ(Outcome(), R"(failed "")");

  // Signing out takes away the token. Three answers to the four calls below mean that at least one
  // of them ends without a word.
  CloudApp::Instance()->auth->SignOut();
  Cloud::UpdateProfileV2(done, failed);
  Cloud::EnterGame("t", done, failed);
  Cloud::GetFriendsStates(done, failed);
  Cloud::GetVivoxToken(done, failed);
  EXPECT_EQ(Outcome(), R"(failed -1, failed "", failed "Failed to get user token")");
  for (const Json& request : TakeRequests()) {
    EXPECT_THAT(request["path"].get<std::string>(), Not(HasSubstr("functions")));
  }
}

TEST_F(CloudCalls, TheLogTellsTheOutcomeButNeverTheVoiceToken) {
  LogSpy log;
  Script("GetVivoxToken", 200, "voice-secret");
  Cloud::GetVivoxToken(done, failed);
  Script("BuyMysteryBox", 212);
  Cloud::BuyMysteryBox("b", done, failed);
  Cloud::EnterGame("dragon", done, failed);
  // Called for its waiting alone, as the lines about a reply need the reply to arrive first.
  // Status 215 has a message of its own in EnterGame, while BuyMysteryBox logs 212 as another
  // error.
  Outcome();
  const QStringList lines = log.Take();
  EXPECT_THAT(lines, Contains("I:[PelmoraCloudMethods]::EnterGame Failed (215). No money."));
  EXPECT_THAT(lines,
              Contains("W:[PelmoraCloudMethods]::BuyMysteryBox : Other Error. ResponseCode=212"));
  EXPECT_FALSE(lines.join('\n').contains("voice-secret"));
}

TEST_F(CloudCalls, APreparedCallReportsWhatItsCompletionThrows) {
  Script("MiniGamesRegisterUser", 200);
  // What the completion throws goes to the failure callback as text, although the server answered
  // 200.
  Cloud::MiniGamesRegisterUser("g", {AppOwner(), [] { throw std::runtime_error("broken"); }},
                               failed);
  EXPECT_EQ(Outcome(), R"(failed "broken")");
}

TEST_F(CloudCalls, AnInventoryFetchThatLosesItsSceneSaysSo) {
  Cloud::GetPlayerInventory(done, failed, Spy{"dropped", &calls_});
  // The fetch must be under way before NetworkinMan is destroyed. Then the third callback runs,
  // and neither done nor failed does.
  ASSERT_TRUE(RunUntil([] { return NetworkinMan::InstanceIfAny(); }));
  NetworkinMan::Instance()->Destroy();
  EXPECT_EQ(Outcome(), "dropped");
}

TEST_F(CloudCalls, AGuildIsReadFromTheDatabase) {
  FirebaseDatabaseClient::SetCanUseFirebaseSDK(true);
  server_->Admin({"set", "Guilds/GuildsProfiles/g", R"({"Id": "g", "Name": "Falcons"})"});
  GuildProfileData guild;
  Cloud::GetGuildProfileData("g", Into(guild, done), failed);
  EXPECT_EQ(Outcome(), "done");
  EXPECT_EQ(guild.Name, "Falcons");
  Cloud::GetGuildProfileData("gone", done, failed);
  EXPECT_EQ(Outcome(), "failed");
}

// What the guild functions answer reads as the records that the guild screens take.
TEST_F(CloudCalls, AGuildIsFoundedFoundListedAndLeftThroughTheRealFunctions) {
  server_->Admin({"set", "Users-V2/" + uid_.toStdString() + "/ProfileStats/Gems", "100"});
  GuildProfileData made;
  Cloud::CreateGuild("Falcons", "We fly", "Closed", Into(made, done), failed);
  ASSERT_EQ(Outcome(), "done");
  EXPECT_EQ(made.Id.size(), 8);
  EXPECT_EQ(made.AvatarUrl, "");
  EXPECT_EQ(made.Name, "Falcons");
  EXPECT_EQ(made.PlayerCount, 1);
  EXPECT_EQ(made.GuildPrivacy, "Closed");
  EXPECT_GT(made.CreateDate.value, 0);
  Cloud::CreateGuild("Hawks", "", "Public", done, failed);
  EXPECT_EQ(Outcome(), "failed");
  EXPECT_EQ(FeedbackManager::Instance()->simpleInfoMessage(), Translation::Get("Already-In-Guild"));

  GuildProfileData updated;
  // Empty texts stand for fields to leave as they are, and false does the same for the
  // description, so "We fly" stays while the avatar changes.
  Cloud::UpdateGuildData(made.Id, "", false, "", "", "1#3#000", Into(updated, done), failed);
  ASSERT_EQ(Outcome(), "done");
  EXPECT_EQ(updated.AvatarUrl, "1#3#000");
  EXPECT_EQ(updated.Description, "We fly");

  FetchGuildProfileData found;
  // An id such as ABCD1234 is searched as "abcd-1234": the lookup ignores case and the dash.
  Cloud::SearchGuilds(made.Id.left(4).toLower() + "-" + made.Id.mid(4), Into(found, done), failed);
  ASSERT_EQ(Outcome(), "done");
  ASSERT_FALSE(found.Data.empty());
  EXPECT_EQ(found.Data[0].Id, made.Id);
  FetchGuildProfileData page;
  Cloud::FetchGuilds("", "Closed", Into(page, done), failed);
  ASSERT_EQ(Outcome(), "done");
  EXPECT_FALSE(page.NextPageKey.isEmpty());
  for (const GuildProfileData& guild : page.Data) EXPECT_EQ(guild.GuildPrivacy, "Closed");

  Cloud::JoinGuild("NOSUCHID", "", "", done, failed);
  EXPECT_EQ(Outcome(), "failed none 210");
  // The founder is the one member, and once he has left, the guild can no longer be read.
  Cloud::LeaveGuild(made.Id, "", "", done, failed, true);
  EXPECT_EQ(Outcome(), "done");
  FirebaseDatabaseClient::SetCanUseFirebaseSDK(true);
  Cloud::GetGuildProfileData(made.Id, done, failed);
  EXPECT_EQ(Outcome(), "failed");
}

TEST_F(CloudCalls, OnlyABundleThatWasBoughtLeavesTheAvailabilityCache) {
  BundleData::BundleAvailabiltyCache["b"] = JDateTime(1);
  // The refusal goes first, because the purchase removes the entry. Both replies carry the same
  // full body, so the status alone decides.
  for (const int status : {212, 200}) {
    Script("BuyBundle", status, R"({"NewPlayerStats": {}, "NewUserInventory": {}})");
    Cloud::BuyBundle("b", nullptr, done, failed);
    Outcome();
    EXPECT_EQ(BundleData::BundleAvailabiltyCache.contains("b"), status != 200);
  }
}

TEST_F(CloudCalls, AGuildStatusShowsTheMessageOfItsOwnCall) {
  const struct {
    const char* function;
    std::function<void()> call;
    const char* outcome;
    const char* key;
  } cases[] = {
      {"KickFromGuild", [&] { Cloud::KickFromGuild("g", "", "", "", done, failed); }, "failed",
       "Not-Allowed"},
      {"JoinGuild", [&] { Cloud::JoinGuild("g", "", "", done, failed); }, "failed record 212",
       "Guild-Is-Full"},
      {"PlayerAccept_RejectGuildInvite",
       [&] { Cloud::PlayerAccept_RejectGuildInvite("g", "", "", true, done, failed); },
       "failed 212", "Already-In-Guild"},
  };
  for (const auto& c : cases) {
    // The same status and body go to three functions, and each shows a message of its own.
    // JoinGuild also passes the record on with its failure.
    Script(c.function, 212, R"({"Id": "g"})");
    c.call();
    EXPECT_EQ(Outcome(), c.outcome);
    EXPECT_EQ(FeedbackManager::Instance()->simpleInfoMessage(), Translation::Get(c.key));
  }
  // Both sides of the comparison above look up the same key, so a key without a translation could
  // match itself unnoticed. This check catches it.
  EXPECT_TRUE(Translation::TakeMissingKeys().isEmpty());
}

TEST_F(CloudCalls, OnlyAnOpenGuildCountsAsJoined) {
  // The file is read whole each time, so the private guild goes first: the event from the public
  // one would still be found in it.
  for (const QString privacy : {"Private", "Public"}) {
    Script("JoinGuild", 200, R"({"Id": "g", "GuildPrivacy": ")" + privacy + "\"}");
    Cloud::JoinGuild("g", "", "", done, failed);
    Outcome();
    const QByteArray events = ReadFile(DataFolder::Path("analytics.jsonl")).value_or("");
    EXPECT_EQ(events.contains("Joined_Guild"), privacy == "Public");
  }
}

}  // namespace

TEST_F(CloudCalls, ASilentServerIsGivenUpOnAfterTenSecondsForAStateAndAMinuteOtherwise) {
  ScriptedServer silent;
  // SetUp() needs a server that answers, so the switch comes after it. These calls reuse the
  // cached token, and therefore the function request is the first thing that the silent server
  // sees.
  CloudApp::Instance()->SetServer(QUrl(silent.Address()));
  const struct {
    std::function<void()> call;
    QByteArray line;
    double seconds;
  } cases[] = {
      {[&] { Cloud::GetFriendsStates(done, failed); }, "POST /functions/GetFriendsStates/", 10},
      {[&] { Cloud::GetPlayerState("o", done, failed); }, "POST /functions/GetPlayerState/", 10},
      {[&] { Cloud::GetPlayerMiniProfile("o", done, failed); },
       "POST /functions/GetPlayerMiniProfile/", 60},
  };
  for (const auto& [call, line, seconds] : cases) {
    call();
    // The clock runs far faster than the socket, which must have the request before time passes.
    AwaitStill([&] { return !silent.requests.empty(); });
    // With a limit of 10 seconds nothing may have come at 9.5, and the timeout is due by 10.5;
    // Outcome() itself tolerates up to one second more. For 60 the marks are 59.5 and 60.5.
    RunFor(seconds - 0.5);
    EXPECT_TRUE(calls_.isEmpty()) << line.toStdString();
    RunFor(1);
    EXPECT_EQ(Outcome(), R"(failed "Request timeout")") << line.toStdString();
    EXPECT_EQ(silent.requests.front().line, line);
    silent.requests.clear();
  }
}
