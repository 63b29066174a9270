/*
 * Launches the app over a guest's sign-in that is already stored, and checks what depends on
 * knowing the player: bans, presence, live statistics, noted places and the upload of logs. The
 * fixture signs the guest in before a test body runs and keeps the uid, by which the tests change
 * the server's data and read it back. Failures are set on the gateway, by a piece of the request's
 * text, and must be in place before the step that is to meet them. What the client does is awaited
 * by stepping the pilot, what the server does alone by Eventually.
 */
#include <QDirIterator>
#include <QRegularExpression>
#include <QThread>

#include "account/bans/banned_panel.h"
#include "account/bans/banning_manager.h"
#include "account/player/pelmora_player.h"
#include "account/presence_handler.h"
#include "backend/firebase_database_client.h"
#include "backend/location_lookup.h"
#include "framework/text/translation.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "tests/journeys/launch_fixture.h"
#include "tools/pilot/signed_in.h"

namespace {

// An installation that has kept a guest's sign-in from an earlier run.
class SignedInLaunch : public LaunchJourney {
 protected:
  // The engine of this earlier run lives only until the constructor returns, so it is gone before
  // a test body calls Launch. What carries over is the sign-in kept in the data folder, and the
  // uid.
  SignedInLaunch() {
    const Engine earlierRun;
    CloudApp::Instance()->SetServer(network.Address());
    AuthKit& auth = *CloudApp::Instance()->auth;
    auth.SignInAnonymously({});
    // The sign-in is answered over several frames: each round waits for the requests under way and
    // then steps the engine, for 60 rounds at most.
    for (int frame = 0; frame < 60 && !auth.CurrentUser(); ++frame) {
      InFlight::AwaitAll();
      Engine::Step();
    }
    uid = auth.CurrentUser()->uid;
  }

  Json Presence() { return Stored("Users-V2/" + uid + "/ProfileData/OnlineStatus"); }
  Json RoomName() { return Stored("Users-V2/" + uid + "/ProfileData/MiniProfile/RoomName"); }

  // For what the server does by itself, in its own time.
  static bool Eventually(const std::function<bool()>& condition) {
    // Up to 1000 waits of 10 ms, so about 10 s of wall time. The pilot is not stepped meanwhile,
    // unlike in Hear.
    for (int tries = 0; tries < 1000 && !condition(); ++tries) QThread::msleep(10);
    // Asked once more, so that a change during the last sleep still counts.
    return condition();
  }

  QString uid;
};

TEST_F(SignedInLaunch, AHungReadSendsTheLogsAndDoesNotBlockRetry) {
  ExpectHangs();
  // With the socket cut, the catalogue has to come over REST, and that very read is then held
  // without an answer.
  network.cut = "GET /socket";
  network.held = "GET /db/GameData.json";
  Launch().Wait("OfflineHolder", 40);
  EXPECT_TRUE(FileText("game.log").contains("Sent Logs successfully"));
  EXPECT_TRUE(FileText("host/requests.log").contains("PlayersLogs/" + uid + "/stuck_startup.log"));
  network.held.clear();
  pilot->WaitAndTap("OfflineRetryButton");
}

// Damaged settings are told of also to a player whom the launch takes past the sign-in.
TEST_F(SignedInLaunch, DamagedSettingsAreToldOfInTheMenu) {
  // The text breaks off after the key, so it cannot be parsed as JSON.
  ReplaceFile(DataFolder::Path("settings.json"), "{\"Language\": ");
  NameAccount(Launch(), "Sami");
  pilot->Wait("MessageText", 10);
  EXPECT_EQ(pilot->Text("MessageText"), Translation::GetRaw("Damaged-Settings-Message"));
}

TEST_F(SignedInLaunch, TheShortcutSaysLogsSentOnlyWhenTheyWere) {
  const QKeyCombination shortcut(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_L);
  Launch().Advance(16);
  // Cuts just the upload to the storage; other requests still pass.
  network.cut = "PUT /storage";
  pilot->Key(shortcut);
  pilot->Advance(1);
  EXPECT_FALSE(pilot->Sees("SimpleInfoMessage"));

  network.cut.clear();
  pilot->Advance(15);
  pilot->Key(shortcut);
  pilot->Wait("SimpleInfoMessage");
}

TEST_F(SignedInLaunch, ABannedPlayerGetsTheReasonInTheirLanguageAndNoProfile) {
  server.Admin({"ban", uid.toStdString()});
  Launch();
  // Has to come after Launch, which sets English itself.
  Language::Set(Language::Arabic);
  pilot->Wait("PermReason");
  EXPECT_EQ(pilot->Text("PermReason"), "مخالفة قواعد اللعب النظيف.");
  EXPECT_TRUE(Stored("Users-V2/" + uid + "/ProfileStats").is_null());
}

TEST_F(SignedInLaunch, ABanIsListedUntilItsDaysAreOver) {
  // The length is in minutes: 4320 / 60 / 24 = 3 days. Without a length, as in the test above, the
  // ban is permanent.
  server.Admin({"ban", uid.toStdString(), "4320"});
  Launch().Wait("TempHolder");
  std::optional<PlayerBansInfo> bans;
  BanningManager::GetPlayerBans(uid, {&network, [&](const PlayerBansInfo& got) { bans = got; }},
                                {});
  pilot->Until([&] { return bans.has_value(); }, "the list");
  EXPECT_TRUE(bans->IsAnyActive());
  // Four days on is past the three of the ban. The list is not fetched again, so the same entries
  // must be judged by the clock at the time of asking.
  Clock::SetUnixMs(JDateTime::NowTimestamp().ToLocal().addDays(4).toMSecsSinceEpoch());
  EXPECT_FALSE(bans->IsAnyActive());
}

TEST_F(SignedInLaunch, TheOlderBanScreenChecksByItselfAndCountsDownATimedBan) {
  Launch().Advance(16);
  server.Admin({"ban", uid.toStdString(), "4320"});
  auto* panel = World::Scene()->Add<BannedPanel>();
  panel->CheckForBans();
  pilot->Until([&] { return panel->shown(); }, "the ban screen");
  EXPECT_FALSE(panel->permanent());
  EXPECT_FALSE(panel->countdown().isEmpty());
}

TEST_F(SignedInLaunch, AOneShotReadOfTheStatisticsTellsTheirListeners) {
  Launch().Advance(16);
  server.Admin({"set", "Users-V2/" + uid.toStdString() + "/ProfileStats/Coins", "4321"});
  // The pushed change has to arrive before the subscription below, or its own update could be
  // counted as the one-shot read's.
  pilot->Until([] { return PelmoraPlayer::Stats().Coins == 4321; }, "the live coins");
  int updates = 0;
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(&network, [&] { ++updates; });
  PelmoraPlayer::InvokePlayerStatsUpdate();
  pilot->Until([&] { return updates == 1; }, "the statistics read once");
  // Time for a second, unwanted update to show itself.
  pilot->Advance(1);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(PelmoraPlayer::Stats().Coins, 4321);
}

TEST_F(SignedInLaunch, OnePlaceIsNotedOnce) {
  Launch().Advance(1);
  PlayerLocationsInfo places;
  int answers = 0;
  // The second call does not wait for the first one's answer, so both may be under way with the
  // list still empty.
  for (int i = 0; i < 2; ++i) NoteLocation(places, {&network, [&] { ++answers; }});
  pilot->Until([&] { return answers == 2; }, "both answers");
  ASSERT_EQ(places.Locations.size(), 1);
  EXPECT_FALSE(places.Locations[0].City.isEmpty());
}

TEST_F(SignedInLaunch, AReconnectionRepublishesTheRoom) {
  Launch().Advance(8);
  PresenceHandler::Instance()->UpdatePlayerState(SocialNetwork::PlayerState::InFriendlyRoom, "R7");
  Hear([this] { return RoomName() == "R7"; }, "the room");

  server.Admin({"drop", uid.toStdString()});
  // The server empties the room when the connection drops. Waiting without stepping the pilot lets
  // this be seen before the client publishes the room again.
  ASSERT_TRUE(Eventually([this] { return RoomName() == ""; }));
  Hear([this] { return RoomName() == "R7"; }, "the room again");
  // InFriendlyRoom is stored as 2.
  EXPECT_EQ(Presence(), Json({{"IsOnline", true}, {"State", 2}}));
}

TEST_F(SignedInLaunch, AKilledClientLeavesNoPresence) {
  const std::string invitations = "Game-Invites/" + uid.toStdString() + "/In";
  // A process of its own, because it must end without any chance to sign off. It uses the sign-in
  // kept in this folder, hence the same uid.
  PilotProcess client(".", {"--server", server.Address().c_str()});
  client.Do("advance 8");
  ASSERT_EQ(Presence()["IsOnline"], true);
  server.Admin({"set", invitations, R"({"Value": [{"SenderId": "someone"}]})"});
  client.Kill();
  // An absent node reads as null, so the server has removed the whole list of invitations along
  // with the presence.
  EXPECT_TRUE(Eventually([&] { return server.Admin({"get", invitations}) == "null"; }));
  EXPECT_EQ(Presence(), Json({{"IsOnline", false}, {"State", 0}}));
}

TEST_F(SignedInLaunch, NoTokenIsInAnyLog) {
  network.cut = "GET /socket";  // Over REST the token is part of every address.
  Launch().Advance(8);
  FirebaseDatabaseClient::GetRawDataFromLocation({"Users-V2/" + uid + "/PlayerInfo"}, {}, {});
  pilot->Advance(1);

  QSet<QString> tokens;
  // Captures what follows one of the known prefixes, if it is at least 16 letters, digits,
  // underscores or hyphens long. A dot ends the capture, so of a token in dotted parts the first
  // part is what gets searched for.
  const QRegularExpression token(R"((?:auth=|[tT]oken"?[=:]"?|FCM/|Bearer )([\w-]{16,}))");
  for (const auto& match : token.globalMatch(QString(network.sent))) tokens << match.captured(1);
  // Without tokens seen in the traffic the search below would pass while proving nothing.
  ASSERT_GE(tokens.size(), 2);
  // Subdirectories are included, so the server's own logs under host are searched as well as the
  // client's.
  for (QDirIterator log(DataFolder::Path(), {"*.log", "*.jsonl"}, QDir::Files,
                        QDirIterator::Subdirectories);
       log.hasNext();) {
    const QString text = ReadFile(log.next()).value();
    for (const QString& secret : tokens)
      EXPECT_FALSE(text.contains(secret)) << qPrintable(log.fileName());
  }
}

}  // namespace
