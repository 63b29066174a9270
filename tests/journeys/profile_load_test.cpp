/*
 * Drives the sign-in and the profile load of a running app against a local server, breaking one
 * step at a time and checking how the player gets on. Faults come from the server, which can fail
 * a named function, or from the network, which can cut or hold requests that match a pattern.
 * Tests of a returning player first run an earlier session, then alter its stored node, and only
 * then launch, so that the load meets the altered data. Outcomes are read from the screen, the
 * client's static player state, the stored data and the logs.
 */
#include "account/avatar/profile_picture_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "framework/panels/over_scenes_element.h"
#include "game/match_statics.h"
#include "tests/journeys/account_fixture.h"

namespace {

class ProfileLoad : public AccountJourney {
 protected:
  // The repair runs while the offline panel is still up, because the tap starts the next attempt
  // at once. Waiting for the button to go keeps a second call in a row from taking this panel for
  // the next one.
  void RetryAfter(const std::function<void()>& repair) {
    pilot->Wait("OfflineRetryButton", 60);
    EXPECT_FALSE(OverScenesElement::Instance()->shown());
    repair();
    pilot->WaitAndTap("OfflineRetryButton");
    pilot->Gone("OfflineRetryButton");
  }
  // The status is passed as text, and "0" ends a fault that was set before.
  void Fail(const char* function, const char* status) { server.Admin({"fail", function, status}); }
  // Counts over the whole log, so calls logged by an earlier session are included.
  qsizetype CallsOf(const char* function) { return FileText("host/requests.log").count(function); }
};

TEST_F(ProfileLoad, EachFailureOnANewPlayersWayHasAWayOn) {
  Launch().Wait("GuestLogin");
  // Both faults stand from the start, so the load stops twice: lifting the inventory fault lets
  // the first retry get as far as the token, which then fails in its turn.
  Fail("GetUserInventory", "500");
  Fail("GetVivoxToken", "500");
  Fail("ChangePlayerName", "204");
  pilot->WaitAndTap("GuestLogin");
  RetryAfter([this] { Fail("GetUserInventory", "0"); });
  RetryAfter([this] { Fail("GetVivoxToken", "0"); });

  Fill("NameInputField", "Sami");
  EXPECT_EQ(pilot->Text("TitleMessage"), Translation::Get("Welcome-Back"));
  for (const char* tap : {"NextButton", "AcceptButton", "SingleButton"}) pilot->WaitAndTap(tap);

  // That signed the first guest out: the wallet that is followed now is the second one's.
  Fail("ChangePlayerName", "0");
  SignInAsGuest(*pilot, "Huda");
  server.Admin({"set", Node("ProfileStats/Coins"), "77"});
  // The change is made on the server alone, so the client can reach 77 only by following the
  // second guest's node.
  Hear([] { return PelmoraPlayer::Stats().Coins == 77; }, "the wallet");
}

TEST_F(ProfileLoad, AProfileThatCannotBeWrittenEndsAtTheOfflinePanel) {
  network.cut = "GET /socket";
  Launch().Wait("GuestLogin");
  // There is one cut pattern, so this replaces the socket's. The quotes and the colon match the
  // JSON that a write carries, not the address of a request.
  network.cut = "\"MiniProfile\":";
  pilot->WaitAndTap("GuestLogin");
  RetryAfter([this] { network.cut.clear(); });
  NameAccount(*pilot, "Sami");
}

TEST_F(ProfileLoad, AMissingPlayerInfoOrSegmentCostsNothing) {
  const std::string node = PlayEarlier();
  server.Admin({"set", node + "/ProfileStats/Coins", "123456"});
  server.Admin({"remove", node + "/PlayerInfo"});
  // Colors is text here where a record belongs, and the load must take it as absent: the colour
  // checked below stays 0.
  server.Admin({"set", "PelmoraSegments/0", R"({"Colors": "no record"})"});
  AwaitMenu(Launch());
  EXPECT_EQ(PelmoraPlayer::Stats().Coins, 123456);
  EXPECT_GT(Own("PlayerInfo/TimeCreated/value"), 0);
  EXPECT_EQ(PelmoraPlayer::PlayerSegmentInfo().Colors.PrimaryColor, 0);
}

TEST_F(ProfileLoad, AMigrationThatNeverSucceedsIsGivenUp) {
  const std::string node = PlayEarlier();
  // Kept so that the last repair can put back exactly what the next two lines destroy.
  const std::string mini = server.Admin({"get", node + "/ProfileData/MiniProfile"});
  server.Admin({"remove", node + "/ProfileData/MiniProfile"});
  server.Admin({"set", node + "/ProfileData/MiniProfile/UserId", "\"\""});
  server.Admin({"remove", node + "/ProfileVersion"});
  Fail("UpdateProfile", "201");
  Launch();
  RetryAfter([&] {
    // Counted before the retry is tapped, since a new attempt could add calls: the migration is
    // tried 4 times and then dropped.
    EXPECT_EQ(CallsOf("/UpdateProfile/"), 4);
    // The version now says that all is well, and the load goes on saying that it is not.
    server.Admin({"set", node + "/ProfileVersion", "2"});
  });
  RetryAfter([&] { server.Admin({"set", node + "/ProfileData/MiniProfile", mini}); });
  AwaitMenu(*pilot);
}

TEST_F(ProfileLoad, ALostMiniProfileIsRepairedAtTheNextLaunch) {
  const std::string node = PlayEarlier();
  // Read before the removal, because the repaired profile must carry the same PlayerId and not a
  // new one.
  const Json before = Stored(QString::fromStdString(node + "/ProfileData/MiniProfile"));
  server.Admin({"remove", node + "/ProfileData/MiniProfile"});
  AwaitMenu(Launch());
  EXPECT_EQ(PelmoraPlayer::GetDisplayName(), "Sami");
  EXPECT_EQ(PelmoraPlayer::MiniProfile().PlayerId.toStdString(),
            before["PlayerId"].get<std::string>());
  EXPECT_FALSE(PelmoraPlayer::MiniProfile().AvatarUrl.isEmpty());
  EXPECT_EQ(Own("ProfileData/MiniProfile/UserId").get<std::string>(),
            PelmoraPlayer::GetUserId().toStdString());
}

TEST_F(ProfileLoad, PresenceIsWrittenOnceAndOnlyOnceTheProfileHasLoaded) {
  const std::string node = PlayEarlier();
  // The log already holds the earlier session, whose requests would spoil the order and the
  // counts, so only the text after this offset is examined.
  const qsizetype earlier = FileText("host/requests.log").size();
  AwaitMenu(Launch());
  // Gives a wrongly repeated write time to reach the log before it is read.
  pilot->Advance(2);
  const QString log = FileText("host/requests.log").mid(earlier);
  const auto first = [&](const std::string& what) { return log.indexOf(what.c_str()); };
  const auto count = [&](const std::string& what) { return log.count(what.c_str()); };
  const qsizetype profileRead = first("get " + node + "/ProfileData/MiniProfile");
  // A missing read would give -1, and every position found would then pass as later, so the test
  // has to stop here.
  ASSERT_GE(profileRead, 0);
  // The pattern has no verb in front, so the first request of any kind to these places must follow
  // the profile read.
  for (const std::string place : {"/ProfileData/OnlineStatus", "/ProfileData/MiniProfile/RoomName"})
    EXPECT_GT(first(node + place), profileRead) << place;
  EXPECT_EQ(count("update " + node + "/ProfileData/OnlineStatus"), 1);
  EXPECT_EQ(count("set " + node + "/ProfileData/MiniProfile/RoomName"), 1);
  // A cancel of what an earlier connection left, and the registration.
  EXPECT_EQ(count("on-disconnect " + node + "/ProfileData/MiniProfile/RoomName"), 2);
}

TEST_F(ProfileLoad, AReturningPlayersHomeScreenIsUncoveredOnlyOnceItIsWhole) {
  PlayEarlier();
  Launch();
  const OverScenesElement& cover = *OverScenesElement::Instance();
  int covered = 0;
  // The condition is evaluated again and again while the app runs, so the check inside covers each
  // moment at which the cover is partly transparent, not just the last one.
  pilot->Until(
      [&] {
        if (Scenes::Current() != SceneId::Main || Scenes::IsLoading()) return false;
        if (cover.backgroundAlpha() < 1) {
          EXPECT_TRUE(pilot->Sees("CompetitiveButton") && pilot->Sees("ChatBubbleButton"))
              << "at a cover of " << cover.backgroundAlpha();
        } else {
          ++covered;
        }
        return !cover.shown();
      },
      "the home screen", 60);
  // Proves that the menu was seen loading behind an opaque cover; otherwise the check above might
  // have had nothing to catch.
  EXPECT_GT(covered, 3);
}

TEST_F(ProfileLoad, AReadThatHangsOrFailsEndsAtTheOfflinePanel) {
  const std::string node = PlayEarlier();
  server.Admin({"remove", node + "/ProfileData/MiniProfile"});
  ExpectHangs();
  network.cut = "GET /socket";
  // A held request gets neither an answer nor an error, so the load itself must give up waiting.
  // With the socket cut, the statistics are read over REST, where this address can match.
  network.held = "/ProfileStats.json";
  Launch();
  RetryAfter([this] {
    network.Release();
    network.cut = "/ProfileVersion";
    // Keeps the reads on REST, where one can be cut by itself.
    network.held = "GET /socket";
  });
  // The retry now fails at the version read, and the log line tells this second panel apart from
  // one caused by the hang.
  pilot->Wait("OfflineRetryButton", 60);
  EXPECT_THAT(FileText("game.log").toStdString(),
              testing::HasSubstr("[GetProfileVersion]: Request is faulted."));
}

TEST_F(ProfileLoad, TheLoginScreenStopsListeningWhenTheOfflineMatchReplacesIt) {
  Launch().WaitAndTap("PlayOffline");
  EXPECT_TRUE(PelmoraPlayer::PlayerProfileFailedToLoad.HasListeners());
  pilot->WaitAndTap("RejectButton");
  pilot->Until([] { return Scenes::Current() == SceneId::Match; }, "the match");
  EXPECT_TRUE(MatchStatics::ComplexMode() && MatchStatics::IsOffline());
  // The event is static and outlives the scene, so the login screen has to take its listener off
  // when it goes.
  EXPECT_FALSE(PelmoraPlayer::PlayerProfileFailedToLoad.HasListeners());
}

TEST_F(ProfileLoad, EditsAlwaysAnswerAndAFrameShowsItsNewLevel) {
  SignInAsGuest(Launch(), "Sami");
  // Only a frame that the player holds may be worn.
  server.Admin(
      {"set", "Private/Players/" + PelmoraPlayer::GetUserId().toStdString() + "/Inventory/Frames",
       R"([{"ItemId": "Frame_Royal_Leveled", "EndDate": {"value": -1}, "ItemLevel": 2}])"});
  // The second edit is sent without waiting for the first. The stored address must end in level 2,
  // so the later edit wins.
  for (const int level : {1, 2})
    PelmoraPlayer::UpdatePlayerAvatarFrame("Frame_Royal_Leveled", level);
  pilot->Advance(1);
  EXPECT_THAT(Own("ProfileData/MiniProfile/AvatarUrl"), testing::EndsWith("#000#6#0#2"));
  EXPECT_FALSE(pilot->Sees("LoadingPanel"));

  int failures = 0;
  // Without the stored record neither edit can succeed, and each must still call its failure
  // callback exactly once, which gives 2.
  server.Admin({"remove", Node("ProfileData/MiniProfile")});
  PelmoraPlayer::UpdatePlayerName("", {}, {AppOwner(), [&] { ++failures; }});
  PelmoraPlayer::UpdateNewlyCreatedProfile({}, {AppOwner(), [&](const QString&) { ++failures; }});
  pilot->Advance(1);
  EXPECT_EQ(failures, 2);
}

TEST_F(ProfileLoad, AFetchThatASceneChangeDropsDoesNotBlockTheNext) {
  SignInAsGuest(Launch(), "Sami");
  ExpectHangs();
  network.held = "/GetUserInventory";
  PelmoraPlayer::GetPlayerInventory();
  // Lets the request go out and be held before the scene change; the release then delivers its
  // reply to a scene that is gone.
  pilot->Advance(0.5);
  Scenes::Load(SceneId::Main);
  pilot->Advance(0.5);
  network.Release();

  bool fetched = false;
  // Polled until it succeeds, asking anew each time. If the dropped fetch still counted as under
  // way, every attempt would be turned away and the wait would run out.
  const auto fetch = [&] {
    // Turned away for as long as the new menu's own fetch is under way.
    if (!fetched) PelmoraPlayer::GetPlayerInventory({AppOwner(), [&] { fetched = true; }});
    return fetched;
  };
  Hear(fetch, "the inventory");
}

TEST_F(ProfileLoad, AvatarsLearnWhoHoldsThisSeasonsPass) {
  SignInAsGuest(Launch(), "Sami");
  const auto* season = Catalogue::Current->ActiveSeasonPass();
  ASSERT_TRUE(season);
  // Three kinds of player: "now" holds an old pass and the current one, "once" only an old one,
  // and "never" has no record at all.
  server.Admin({"set", "Users-V2/now/ProfileStats/PurchasedSeasonPasses",
                ToJsonText(QStringList{"past", season->Id}).toStdString()});
  server.Admin({"set", "Users-V2/once/ProfileStats/PurchasedSeasonPasses", R"(["past"])"});

  QStringList answers;
  for (const QString user : {"now", "once", "now", "never"}) {
    // The user is captured by value because the answers arrive during the advance below, after the
    // loop variable is gone.
    ProfilePictureManager::GetSeasonPassState(
        user, {AppOwner(), [&, user](bool holds) { answers << user + (holds ? "+" : "-"); }});
  }
  pilot->Advance(1);
  // The second "now" shares the first one's read, and so overtakes "once".
  EXPECT_EQ(answers.join(' '), "now+ now+ once- never-");
}

}  // namespace
