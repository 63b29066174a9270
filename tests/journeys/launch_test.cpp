/*
 * Takes an installation without a sign-in through its launch, up to the sign-in buttons or to
 * whatever must stop it before them. The tests first prepare the stored files, the server's data
 * or the gateway's cuts, then call Launch, and end in ReachSignIn where the way must be open. They
 * cover the catalogue and its cache, the loss of one or both ways to the server, damaged files, a
 * forced update and bans. Several go through a failure, lift it and retry in the same run, to show
 * that the launch can recover without a restart.
 */
#include "account/bans/bans_pop_ups.h"
#include "account/screens/login_screen.h"
#include "app/game_statics.h"
#include "backend/firebase_database_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/social/device_fingerprint.h"
#include "engine/device.h"
#include "engine/scenes.h"
#include "engine/stored_settings.h"
#include "engine/world.h"
#include "framework/library/game_version.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/text/translation.h"
#include "game/looks/unlockables.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "tests/journeys/launch_fixture.h"

namespace {

// Set as one node, so that the flag and the version arrive in a single change.
constexpr const char* kForceUpdate = R"({"ForceUpdate": true, "CurrentVersion": "99.0"})";

// Parsed afresh from the stored settings at each call, so it shows what a next launch would find
// and not what is in memory. Empty if the text cannot be parsed.
std::optional<GameData> Cached() {
  return FromJsonText<GameData>(StoredSettings::GetString(GameData::SETTINGS_CACHE_KEY));
}

TEST_F(LaunchJourney, TheFirstReadsTheCatalogueKeepsItAndFollowsChanges) {
  Launch();
  ReachSignIn();
  EXPECT_FALSE(Catalogue::Current->Tiers.empty());
  // Compared as JSON, which covers all the fields that are written to the cache.
  EXPECT_EQ(ToJson(Cached()), ToJson(*Catalogue::Current));

  server.Admin({"set", "GameData/ChatMessagesLimit", "7"});
  Hear([] { return Catalogue::Current->ChatMessagesLimit == 7; }, "the change");
  // A pushed change must reach the cache too, or the next launch would begin with the old value.
  EXPECT_EQ(Cached()->ChatMessagesLimit, 7);
}

TEST_F(LaunchJourney, TheSecondUsesTheCacheAndFollowsChanges) {
  LaunchEarlier();
  GameData marked = Cached().value();
  // The server has no such names, so meeting them after the launch proves that the catalogue came
  // from the cache.
  marked.Items.Battlegrounds[0].Names = {"From the cache", "من الذاكرة"};
  StoredSettings::SetString(GameData::SETTINGS_CACHE_KEY, ToJsonText(marked));
  Launch();
  ReachSignIn();
  EXPECT_EQ(Unlockables::Shipped().Battlegrounds[0].Names[0], "From the cache");
  // The earlier launch's log has been kept under this name, and begins with its header.
  EXPECT_THAT(FileText("game.prev.log").toStdString(),
              testing::StartsWith("=== New Session ===\n["));

  server.Admin({"set", "GameData/ChatMessagesLimit", "7"});
  Hear([] { return Catalogue::Current->ChatMessagesLimit == 7; }, "the change");
  EXPECT_EQ(Cached()->ChatMessagesLimit, 7);

  // During a match a forced update is only noted as pending; its popup must not interrupt the
  // game.
  LoadMatchScene({});  // A match is on.
  server.Admin({"set", "GameData/RemoteConfig/Android", kForceUpdate});
  Hear([] { return GameStatics::PendingForceUpdate; }, "the update to be put off");
  pilot->Advance(1);
  EXPECT_FALSE(pilot->Sees("SingleButton"));
}

TEST_F(LaunchJourney, RestAloneIsEnough) {
  // The gateway matches a piece of the request's text. This one stops the socket and leaves REST.
  network.cut = "GET /socket";
  Launch();
  ReachSignIn();
  EXPECT_FALSE(FirebaseDatabaseClient::CanUseFirebaseSDK());
}

TEST_F(LaunchJourney, TheSocketAloneIsEnough) {
  // The leading space ties the match to the start of the path in the request line, as in "GET
  // /db/GameData.json". The socket's request does not contain it.
  network.cut = " /db/";
  Launch();
  ReachSignIn();
  EXPECT_FALSE(FirebaseDatabaseClient::CanUseFirebaseRequests());
}

TEST_F(LaunchJourney, WithoutAServerRetryWorksOnceItIsUp) {
  // Each HTTP/1.1 request line ends with this text, so nothing gets through.
  network.cut = "HTTP/1.1";
  Launch().WaitAndTap("OfflineRetryButton");
  // The panel must go and come back. Waiting for it alone could be met by the panel of the first
  // failure, without any retry.
  pilot->Gone("OfflineHolder");
  pilot->Wait("OfflineHolder");

  network.cut.clear();
  pilot->Advance(12);  // The last word on connectivity stands for 11 s.
  pilot->WaitAndTap("OfflineRetryButton");
  ReachSignIn();
}

TEST_F(LaunchJourney, WithoutAServerATrainingMatchStillStarts) {
  network.cut = "HTTP/1.1";
  Launch().WaitAndTap("OfflineOfflineButton");
  // The match is reached with no server at all, so nothing on this way may depend on an answer.
  pilot->Until([] { return Scenes::Current() == SceneId::Match; }, "the match");
  pilot->Advance(5);
  EXPECT_TRUE(MatchStatics::IsOffline() && MatchStatics::InGame());
  EXPECT_EQ(MatchStatics::SelectedGameType(), MatchStatics::GameType::Training);
}

// The storage keeps logs only for a signed-in player: see the signed-in launch for the upload.
TEST_F(LaunchJourney, AHungReadSendsNoLogsWhileSignedOutAndDoesNotBlockRetry) {
  ExpectHangs();
  network.cut = "GET /socket";
  network.held = "GET /db/GameData.json";
  Launch().Wait("OfflineHolder", 40);
  // Looked for on both sides: the client must not claim an upload, and the server must not have
  // received one.
  EXPECT_FALSE(FileText("game.log").contains("Sent Logs successfully"));
  EXPECT_FALSE(FileText("host/requests.log").contains("stuck_startup.log"));

  network.held.clear();
  pilot->WaitAndTap("OfflineRetryButton");
  ReachSignIn();
}

TEST_F(LaunchJourney, ALateAnswerGoesOnBehindTheOfflinePanel) {
  ExpectHangs();
  network.cut = "GET /socket";
  network.held = "GET /db/GameData/State";
  Launch().Wait("OfflineHolder");
  // Lets the held request be answered, and no retry is tapped: the first attempt must carry on by
  // itself and take the panel away, which ReachSignIn checks.
  network.Release();
  ReachSignIn();
}

TEST_F(LaunchJourney, AnEmptyCatalogueFailsAndSparesTheCache) {
  // Fills the cache with a good catalogue, so that there is something to lose.
  LaunchEarlier();
  server.Admin({"remove", "GameData"});
  Launch().Wait("OfflineHolder");
  // An empty answer must neither become the current catalogue nor be written over the cached one.
  EXPECT_FALSE(Catalogue::Current);
  EXPECT_FALSE(Cached().value().Tiers.empty());
}

TEST_F(LaunchJourney, ADamagedCacheCountsAsNone) {
  // JSON that breaks off inside a key. The launch must read the server's catalogue instead and
  // leave a readable cache behind.
  StoredSettings::SetString(GameData::SETTINGS_CACHE_KEY, R"({"Tiers": [{"Pri)");
  Launch();
  ReachSignIn();
  EXPECT_TRUE(Cached());
}

TEST_F(LaunchJourney, DamagedSettingsAreSetAside) {
  ReplaceFile(DataFolder::Path("settings.json"), "{\"Language\": ");
  Launch();
  ReachSignIn();
  // The damaged text is kept byte for byte under a new name, so it is not lost when new settings
  // are written.
  EXPECT_EQ(FileText("settings.damaged-1.json"), "{\"Language\": ");
  pilot->Wait("MessageText");
  EXPECT_EQ(pilot->Text("MessageText"), Translation::GetRaw("Damaged-Settings-Message"));
  pilot->Tap("SingleButton");
  pilot->Gone("MessageText");
}

TEST_F(LaunchJourney, TheCoverShowsTheBuildsVersionFromTheStart) {
  // Half a second in, long before the sign-in, the version must already be there.
  Launch().Advance(0.5);
  ASSERT_TRUE(OverScenesElement::Instance()->versionShown());
  const GameVersionData version = VL_GameVersion::Version();
  EXPECT_NE(version.buildNumber, "0");
  EXPECT_TRUE(OverScenesElement::Instance()->versionText().startsWith(
      "v" + version.GetFormattedPackageVersion()));
}

TEST_F(LaunchJourney, ADamagedSignInIsSetAsideAndSaidSo) {
  ReplaceFile(DataFolder::Path("sign_in.json"), "{\"user\": ");
  Launch();
  ReachSignIn();
  // The damaged file is moved, not copied: under its old name it would be met again at the next
  // launch.
  EXPECT_FALSE(QFile::exists(DataFolder::Path("sign_in.json")));
  EXPECT_EQ(FileText("sign_in.damaged-1.json"), "{\"user\": ");
  pilot->Wait("MessageText");
  EXPECT_EQ(pilot->Text("MessageText"), Translation::GetRaw("Damaged-Sign-In-Message"));
  // Told once: the sign-in screen met again says nothing more.
  pilot->Tap("SingleButton");
  pilot->Gone("MessageText");
  LoginScreen::Instance()->ShowMainPanel();
  pilot->Advance(1);
  EXPECT_FALSE(pilot->Sees("MessageText"));
}

TEST_F(LaunchJourney, AForcedUpdateLeadsOnlyToTheStore) {
  server.Admin({"set", "GameData/RemoteConfig/Android", kForceUpdate});
  QUrl opened;
  Launch().Wait("SingleButton");
  Device::UrlOpened.Subscribe(&network, [&](const QUrl& url) { opened = url; });
  // The popup must outlast both the time and the Back key, which may not quit the app here.
  pilot->Advance(3);
  pilot->Back();
  pilot->Advance(1);
  // The launch stops at the update, before the check for device bans is sent.
  EXPECT_FALSE(FileText("host/requests.log").contains("CheckDeviceBans"));
  EXPECT_FALSE(Device::Get().IsQuitting());

  pilot->Tap("SingleButton");
  pilot->Until([] { return Device::Get().IsQuitting(); }, "the app to quit");
  EXPECT_FALSE(opened.isEmpty());
}

TEST_F(LaunchJourney, ATimedDeviceBanCountsDownToZero) {
  // Bans the device instead of a player, as nobody is signed in, for one minute.
  server.Admin({"ban", DeviceFingerprint::GetFingerprint().toStdString(), "1"});
  Launch().Wait("TempReason");
  pilot->Advance(1);
  // Some seconds have gone by, so the minutes may read 01 or already 00.
  EXPECT_THAT(pilot->Text("TempTimeRemaining").toStdString(),
              testing::MatchesRegex("0d 00h 0[01]m [0-9]{2}s"));
  EXPECT_EQ(pilot->Text("TempReason"), "Breaking the rules of fair play.");
  // 90 s goes beyond the 60 s of the ban; the countdown must stay at zero and not turn negative.
  pilot->Advance(90);
  EXPECT_EQ(pilot->Text("TempTimeRemaining"), "0d 00h 00m 00s");
}

TEST_F(LaunchJourney, ABanCardLeavesTheLogoInSightInEitherLanguageAndShape) {
  Launch();
  ReachSignIn();
  World::Scene()->Add<BansPopUps>()->ShowPermPanel("Leaving matches again and again.");
  const QSize tall = pilot->app().stage().size();
  // Both orientations with both languages make four cases; a stage of 9 by 16, say, is tried as 16
  // by 9 too.
  for (const QSize size : {tall, tall.transposed()}) {
    pilot->app().stage().resize(size);
    for (const int language : {Language::English, Language::Arabic}) {
      Language::Set(language);
      // Lets the layout follow the new size and language before the boxes are measured.
      pilot->Advance(1);
      EXPECT_FALSE(pilot->Box("LoginLogo").intersects(pilot->Box("PermHolder")))
          << size.width() << "x" << size.height() << " in " << language;
    }
  }
}

TEST_F(LaunchJourney, ABanCheckThatGivesNoClearAnswerLetsNobodyIn) {
  server.Admin({"fail", "CheckDeviceBans", "500"});
  Launch().Wait("OfflineHolder");
  // A success status with a body that is not JSON. It must count as no answer, and not as "not
  // banned".
  server.Admin({"fail", "CheckDeviceBans", "200", "<html>"});
  pilot->WaitAndTap("OfflineRetryButton");
  pilot->Gone("OfflineHolder");
  pilot->Wait("OfflineHolder");
  // Status 0 ends the failing, so the next retry gets the real answer.
  server.Admin({"fail", "CheckDeviceBans", "0"});
  pilot->WaitAndTap("OfflineRetryButton");
  ReachSignIn();
}

TEST_F(LaunchJourney, TheShortcutSendsNoLogsWhileSignedOut) {
  Launch().Advance(16);
  pilot->Key(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_L));
  pilot->Advance(1);
  EXPECT_FALSE(pilot->Sees("SimpleInfoMessage"));
  // Asked by the folder's name, so an upload under any file name would be noticed.
  EXPECT_FALSE(FileText("host/requests.log").contains("PlayersLogs"));
}

}  // namespace
