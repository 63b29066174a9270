/*
 * Runs the start-up, remote config, push messages and analytics as the app would, and checks their
 * traces. Most tests go through StartBackend() or Relaunch() and change the server's data with
 * Admin(). Results are read from the values the app sees, from the server's stored nodes, from the
 * log, or from the journal files that stand for crash reports, notifications and analytics.
 * Several tests take the server away with server_.reset(), or move the clock before a launch, to
 * reach the failing and the cached paths.
 */
#include "app/firebase_analytics_client.h"
#include "app/online_manager.h"
#include "backend/cloud_messaging.h"
#include "backend/firebase_database_client.h"
#include "backend/firebase_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "backend/online_manager_settings.h"
#include "base/profile/profile_stats.h"
#include "engine/files.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "kits/local_notifications.h"
#include "tests/backend/backend_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Turns the expected text into a value, so line breaks and spaces in the literals below do not
// matter when it is compared with a journal entry.
Json operator""_j(const char* text, size_t length) { return Json::parse(text, text + length); }

// Only GoOnline gets expectations here; the other methods exist because the interface demands
// them.
struct MockDatabase : DatabaseKit {
  MOCK_METHOD(void, GoOnline, (), (override));
  MOCK_METHOD(void, Read, (const DatabaseQuery&, KitCallback<DataSnapshot>), (override));
  MOCK_METHOD(void, Write, (const DatabaseWrite&, KitCallback<>), (override));
  MOCK_METHOD(void, WriteOnDisconnect, (const DatabaseWrite&), (override));
  MOCK_METHOD(void, CancelOnDisconnect, (const QString&), (override));
  MOCK_METHOD(Subscription, Listen, (const DatabaseQuery&, KitCallback<DataSnapshot>), (override));
  MOCK_METHOD(void, StopListening, (Subscription), (override));
};

using BootstrapTest = BackendTest;

TEST_F(BootstrapTest, ALaterInitRunsTheStepsThatAFailureLeftOut) {
  MockDatabase database;
  // Two single actions also set the number of calls to exactly two: the one that throws and the
  // one that repeats it. The third Init() must therefore not go online again.
  EXPECT_CALL(database, GoOnline)
      .WillOnce(testing::Throw(std::runtime_error("broken")))
      .WillOnce(testing::Return());
  CloudApp::Instance()->database = &database;
  Calls done, failed;
  FirebaseManager::Instance()->Init(done.Receiver(), failed.Receiver());
  EXPECT_EQ(failed.count, 1);
  // Set while the start-up has failed, this key is lost, as the report below shows by listing only
  // Panel.
  FirebaseManager::CrashlyticsSetCustomKey("Early", "forgotten");
  FirebaseManager::Instance()->Init(done.Receiver(), failed.Receiver());
  FirebaseManager::Instance()->Init(done.Receiver(), failed.Receiver());
  EXPECT_EQ(done.count, 2);
  // Three calls of Init() ran this step once: a step that has succeeded is not repeated.
  EXPECT_EQ(Log().filter("[CloudMessaging]::Initialize().").size(), 1);

  FirebaseManager::CrashlyticsSetCustomKey("Panel", "Store");
  FirebaseManager::CrashlyticsLog("tapped");
  VlDebugLogger().LogException(std::runtime_error("oops"));
  // The report carries the key and the log line that came before the exception. Nobody has signed
  // in, hence the user_id "not-registered".
  EXPECT_THAT(Journal("crash_reports.jsonl"),
              ElementsAre(R"({"exception": "oops", "user_id": "not-registered",
                              "keys": {"Panel": "Store"}, "breadcrumbs": ["tapped"]})"_j));
}

TEST_F(BootstrapTest, WithoutAServerAddressTheCheckFailsAndCanBeRepeated) {
  CloudApp::Instance()->SetServer({});
  Calls failed;
  FirebaseManager::Instance()->CheckDependencies({}, failed.Receiver());
  RunFor(0.1);
  EXPECT_EQ(failed.count, 1);
  EXPECT_FALSE(FirebaseManager::Instance()->IsInitialized());
  CloudApp::Instance()->SetServer(QString::fromStdString(server_->Address()));
  // The earlier failure must not be remembered: with the address back, the start has to succeed in
  // the same process.
  StartBackend();
}

TEST_F(BootstrapTest, TheFunctionsAddressCanBeOverridden) {
  // A folder without a settings file gives usable defaults and one log entry. The address then
  // derives from the server's own, and an override goes before the base address.
  auto settings = OnlineManagerSettings::Load("/nowhere");
  EXPECT_EQ(Log().filter("settings not found").size(), 1);
  EXPECT_EQ(settings.FunctionsURL().toStdString(), server_->Address() + "/functions");
  settings.FunctionsBaseURL = "https://base";
  settings.FunctionsOverrideURL = "https://override";
  EXPECT_EQ(settings.FunctionsURL(), "https://override");
}

class RemoteConfigTest : public BackendTest {
 protected:
  // Moves the clock before the relaunch, so that the new start sees the kept values as that much
  // older. The half second lets a fetch finish.
  void LaunchAfterHours(double hours) {
    Clock::SetUnixMs(Clock::UnixMs() + hours * 3'600'000);
    Relaunch();
    RunFor(0.5);
  }
};

TEST_F(RemoteConfigTest, ValuesAreFetchedKeptForFiveHoursAndPushed) {
  Admin({"config", "InterstitialResetTime", "2.5"});
  // Switches are read without regard to case or to the spaces around them, and "Off" is as good as
  // "false".
  Admin({"config", "ShowIDFA", " TRUE "});
  Admin({"config", "EnableFriendlyAds", "Off"});
  EXPECT_FALSE(RemoteValues::BannerAdConfig);
  LaunchAfterHours(0);
  EXPECT_EQ(RemoteValues::InterstitialResetTime, 2.5);
  EXPECT_TRUE(RemoteValues::CanShowIDFA);
  EXPECT_FALSE(RemoteValues::EnableFriendlyAds);

  Admin({"config", "News", R"({"messages": [{"ID": "fresh"}]})"});
  // No launch happens here: a change on the server reaches the running app by itself.
  EXPECT_TRUE(Await([] {
    const auto& messages = RemoteValues::NewsData.value().messages;
    return messages.size() == 1 && messages[0].ID == "fresh";
  }));

  // Cuts the running app off first; otherwise the 9 could be pushed to it and the age of the kept
  // values would not be tested.
  CloudApp::Instance()->Dispose();
  Admin({"config", "InterstitialResetTime", "9"});
  // At 4.9 hours the kept 2.5 still holds. This launch must not renew their age, since only 0.2
  // hours more, 5.1 in all, have to bring the 9.
  LaunchAfterHours(4.9);
  EXPECT_EQ(RemoteValues::InterstitialResetTime, 2.5);
  LaunchAfterHours(0.2);
  EXPECT_EQ(RemoteValues::InterstitialResetTime, 9);
}

TEST_F(RemoteConfigTest, AFailedFetchGivesTheDefaults) {
  server_.reset();
  LaunchAfterHours(0);
  // An unreachable server still counts as initialized, and onboarding is on by default. This
  // differs from a value of the wrong form, tested next, where both are false.
  EXPECT_TRUE(FirebaseRemoteConfigClient::Initialized());
  EXPECT_TRUE(RemoteValues::EnableOnboarding);
  EXPECT_EQ(RemoteValues::IDFA.value().AcceptButton, QStringList({"Allow", ""}));
}

TEST_F(RemoteConfigTest, AValueOfTheWrongFormBringsAllFallbacks) {
  // A well-formed value beside the broken one. Seeing 15 instead of 99 below proves that one bad
  // value throws out the good ones too.
  Admin({"config", "InterstitialResetTime", "99"});
  const std::array<QString, 3> cases[] = {{"LocalizedCurrency", "1", "true"},
                                          {"ChurnSegment", "1,5", "0"},
                                          {"EnableFriendlyAds", "maybe", ""},
                                          {"BannerAd", "{broken", ""}};
  for (const auto& [key, wrong, right] : cases) {
    Admin({"config", key, wrong});
    // Six hours exceed the five for which values are kept, so each launch fetches anew.
    LaunchAfterHours(6);
    EXPECT_FALSE(FirebaseRemoteConfigClient::Initialized()) << key.toStdString();
    EXPECT_FALSE(RemoteValues::EnableOnboarding);
    EXPECT_EQ(RemoteValues::InterstitialResetTime, 15);
    // Repairs the key, so that the next round has just one wrong value and the launch after the
    // loop has none.
    Admin({"config", key, right});
  }
  LaunchAfterHours(6);
  EXPECT_TRUE(FirebaseRemoteConfigClient::Initialized());
}

class PushTest : public BackendTest {
 protected:
  // Subscribes before any test starts the backend, so the first token cannot be missed.
  PushTest() { CloudMessaging::OnTokenRecieved.Subscribe(tokens_.Receiver(&scene())); }
  void TearDown() override {
    // Tokens are known only once the test has run, so they join secrets_ here, before the base
    // class finishes.
    for (const QString& token : tokens_) secrets_ << token;
    BackendTest::TearDown();
  }

  Heard<QString> tokens_;
};

TEST_F(PushTest, ARegisteredDeviceHearsNotificationsButNotBareData) {
  StartBackend();
  ASSERT_TRUE(Await([&] { return tokens_.size() == 1; }));
  SignInAsGuest();
  FirebaseDatabaseClient::SetCanUseFirebaseRequests(true);
  CloudMessaging::LinkToAccount();
  // The token itself is the key of the node and its value is plain true.
  ASSERT_TRUE(Await([&] { return Stored(Own("PlayerInfo/FCM/" + tokens_[0])) == true; }));

  QStringList heard;
  CloudMessaging::OnMessageRecieved.Subscribe(
      &scene(), [&](const QString& title, const QString& body, const CloudMessaging::Data& data) {
        heard << title << body << data.at("Type");
      });
  const QString uid = FirebaseManager::CurrentUser()->uid;
  // Sent first on purpose: had the bare data been heard, it would stand before "T" in the list.
  Admin({"push", uid, R"({"data": {"Type": "Silent"}})"});
  Admin({"push", uid,
         R"({"notification": {"title": "T", "body": "B"}, "data": {"Type": "New-Like"}})"});
  ASSERT_TRUE(Await([&] { return !heard.isEmpty(); }));
  EXPECT_THAT(heard, ElementsAre("T", "B", "New-Like"));

  RunFor(4);
  CloudMessaging::UnlinkTokenFromAccount();
  EXPECT_TRUE(Await([&] { return Stored(Own("PlayerInfo/FCM")).is_null(); }));
}

TEST_F(PushTest, AGoodTokenIsNotRegisteredWithAnOldError) {
  StartBackend();
  SignInAsGuest();
  server_.reset();
  // Drops the token of the first start, so that the size of 1 awaited below means one fetched
  // after the failure.
  tokens_.clear();
  Relaunch();
  RunFor(3.5);
  EXPECT_EQ(Log().filter("Failed to fetch token").size(), 1);

  StartServer();
  FirebaseDatabaseClient::SetCanUseFirebaseSDK(true);
  // The token comes without another launch once the server is back, so the fetch is being retried.
  ASSERT_TRUE(Await([&] { return tokens_.size() == 1; }));
  const QString node = Own("PlayerInfo/FCM/" + tokens_[0]);
  // Waits for whatever is stored and compares it afterwards, so an error written in place of true
  // is shown instead of ending in a timeout.
  ASSERT_TRUE(Await([&] { return !Stored(node).is_null(); }));
  EXPECT_EQ(Stored(node), true);
}

TEST_F(PushTest, LocalNotificationsAreDeliveredOnTimeUnlessCancelled) {
  const auto in_two_seconds = QDateTime::fromMSecsSinceEpoch(Clock::UnixMs() + 2000);
  // Due at the same moment as "Gift" but scheduled before the start, which cancels it. The single
  // entry after 2.5 seconds and the badge of 1 show that it did not come.
  CloudMessaging::ScheduleNotification("Old", "cancelled by the start", in_two_seconds);
  StartBackend();
  CloudMessaging::ScheduleNotification("Gift", "Ready", in_two_seconds);
  RunFor(1);
  EXPECT_THAT(Journal("notifications.jsonl"), IsEmpty());
  RunFor(1.5);
  ASSERT_EQ(Journal("notifications.jsonl").size(), 1);
  EXPECT_EQ(Journal("notifications.jsonl")[0]["title"], "Gift");
  EXPECT_EQ(LocalNotifications::Instance()->badge(), 1);
}

using AnalyticsTest = BackendTest;

TEST_F(AnalyticsTest, EventsCarryTheirPrefixAndTypedParameters) {
  OnlineManager::LogEvent("Login", "Type", "Guest");
  OnlineManager::LogScreenView("");
  FirebaseAnalyticsClient::LogEvent(FirebaseAnalyticsClient::EventName::game_reconnect,
                                    {{"reseat", true}, {"downtime_seconds", 1.5f}});
  // Several items become one event: the quantity is 2 + 1 = 3 and the value 2 * 0.99 + 4.99 =
  // 6.97, while id and name are those of the first item.
  OnlineManager::LogPurchase("t1", {{"a", "Coins", "USD", 0.99, 2}, {"b", "Gems", "USD", 4.99, 1}});
  EXPECT_THAT(
      Journal("analytics.jsonl"),
      ElementsAre(R"({"event": "PelmoraV2Events_Login", "parameters": {"Type": "Guest"}})"_j,
                  R"({"event": "pelmora_v2_game_reconnect",
                      "parameters": {"reseat": 1, "downtime_seconds": 1.5}})"_j,
                  R"({"event": "in_app_purchase", "parameters": {"transaction_id": "t1",
                      "product_id": "a", "product_name": "Coins", "quantity": 3, "value": 6.97,
                      "price": 6.97, "currency": "USD", "source": "client"}})"_j));
}

TEST_F(AnalyticsTest, OnlyChangedBalancesAreLogged) {
  ProfileStats before, after;
  // Equal on both sides, so coins must leave no entry. Gems go from 9 to 4, a change of -5, and
  // each changed balance gives a property, as text, followed by an event.
  before.Coins = after.Coins = 100;
  before.Gems = 9;
  after.Gems = 4;
  after.Shards.Marbles = 5;
  FirebaseAnalyticsClient::LogBalanceChanges(before, after, "Box");
  EXPECT_THAT(Journal("analytics.jsonl"),
              ElementsAre(R"({"property": "prop_gems_amount", "value": "4"})"_j,
                          R"({"event": "pelmora_v2_gem_balance", "parameters":
                              {"gem_balance": 4, "change_value": -5, "reason": "Box"}})"_j,
                          R"({"property": "prop_shard_marbles", "value": "5"})"_j,
                          R"({"event": "pelmora_v2_shard_balance", "parameters":
                              {"shard_type": "Marbles", "shard_balance": 5, "change_value": 5,
                               "reason": "Box"}})"_j));
}

}  // namespace
