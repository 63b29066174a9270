/*
 * Follows a match through its notices, toasts, loss of connection, exits and end, mostly by
 * raising the game's events by hand and reading what the screen shows or the analytics file
 * records. Tests reopen the match with the lobby type or seat they need, then let the pilot
 * advance time or tap. The analytics entries come from a file in the data folder, so counts add up
 * within a test and are compared as totals.
 */
#include "backend/firebase_remote_config_client.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/device.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/scenes.h"
#include "engine/stored_settings.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "game/match_statics.h"
#include "match_ui/animation/match_notices.h"
#include "room/room_events.h"
#include "tests/game/quiet_room.h"
#include "tests/match_ui/match_screen_test.h"

namespace {

using LobbyType = MatchStatics::LobbyType;

// The parameters of each event of that name, in the order they were logged.
std::vector<Json> Logged(const std::string& event) {
  // The whole file is read afresh on each call. A file that does not exist counts as empty, and
  // blank or unreadable lines are passed over, such as the blank one that split leaves after a
  // final line break. An entry without parameters yields an empty object, so the size of the
  // result still counts it.
  std::vector<Json> found;
  for (const QByteArray& line :
       ReadFile(DataFolder::Path("analytics.jsonl")).value_or("").split('\n')) {
    const std::optional<Json> entry = line.isEmpty() ? std::nullopt : ParseJson(line);
    if (entry && entry->value("event", "") == event)
      found.push_back(entry->value("parameters", Json::object()));
  }
  return found;
}

TEST_F(MatchScreenTest, ANewNoticeReplacesTheOldAndIsClearedItsOwnTimeAfterItStarted) {
  const Skeleton& notice = *screen().cardAction()->animation();
  MatchEvents::NoticeShown.Raise(ActionNotice::Kill);
  pilot.Advance(1);
  // The swap starts 1 s after the kill. It is still playing 1.3 s into its own time and cleared by
  // 1.6 s, which are 2.3 s and 2.6 s after the kill.
  MatchEvents::NoticeShown.Raise(ActionNotice::Swap);
  pilot.Advance(0.1);
  EXPECT_EQ(notice.Current(1), Language::Pick(MatchNotices::SwapActionAssets));
  pilot.Advance(1.2);
  EXPECT_TRUE(notice.IsPlaying(1)) << "the first notice's time must not cut the second short";
  pilot.Advance(0.3);
  EXPECT_EQ(notice.Current(1), "") << "a notice that has ended does not stay on its last pose";
}

TEST_F(MatchScreenTest, ToastsNameTheFirstWordOfAJoinAndTheMinutesBeforeMaintenance) {
  // An empty name gives no toast at all, rather than one without a name.
  screen().ShowJoinedPopup("");
  pilot.Advance(1);
  EXPECT_FALSE(pilot.Sees("JoinedPopup"));

  screen().ShowJoinedPopup("Huda Al Amin");
  pilot.Advance(1);
  EXPECT_EQ(pilot.Text("JoinedPopup"), "Huda Joined!");
  // Together with the second before it this makes 5 s, when the toast is still up; half a second
  // later it must be gone.
  pilot.Advance(4);
  EXPECT_TRUE(pilot.Sees("JoinedPopup"));
  pilot.Advance(0.5);
  EXPECT_FALSE(pilot.Sees("JoinedPopup"));

  RoomEvents::MaintenanceAnnounced.Raise(5);
  pilot.Advance(1);
  EXPECT_EQ(pilot.Text("JoinedPopup"), "The server closes for maintenance in 5 min.");
}

// A room that holds the table and tells only whether the local player takes part in its match.
class TakingPartRoom : public QuietRoom {
 public:
  TakingPartRoom() { Install(this); }

  // Watching and taking part are exact opposites here, and the room always reports itself ready
  // and started, so a test steers everything with the one flag.
  Standing LocalStanding() const override {
    return {.spectating = !participant,
            .participant = participant,
            .ready = true,
            .step = MatchStatics::GameLoadingState::StartedGame};
  }

  bool participant = true;
};

TEST_F(MatchScreenTest, TheLossOfTheRoomAndTheWayBackAreLoggedOncePerAbsence) {
  Reopen(LobbyType::Friendly);
  TakingPartRoom room;
  RoomEvents::ConnectionLost.Raise();
  pilot.Advance(2);
  // A second loss before any resync belongs to the same absence. It adds no entry and does not
  // restart the clock: the downtime below is 2 + 2 = 4 s, where counting from the second loss
  // would give 2.
  RoomEvents::ConnectionLost.Raise();
  pilot.Advance(2);
  ASSERT_EQ(Logged("pelmora_v2_game_disconnect").size(), 1);
  EXPECT_EQ(Logged("pelmora_v2_game_disconnect")[0]["type"], "Friendly");

  // Back, but only to watch: the next seat taken is a join.
  room.participant = false;
  RoomEvents::Resynced.Raise(/*isReseat=*/false, /*joinedMidGame=*/false);
  ASSERT_EQ(Logged("pelmora_v2_game_reconnect").size(), 1);
  const Json back = Logged("pelmora_v2_game_reconnect")[0];
  EXPECT_EQ(back["reseat"], 0);
  EXPECT_NEAR(back["downtime_seconds"].get<double>(), 4, 0.1);

  // The return was already logged while watching, so taking the seat now is logged as a join and
  // the count of reconnects stays at 1.
  room.participant = true;
  RoomEvents::Resynced.Raise(/*isReseat=*/true, /*joinedMidGame=*/false);
  ASSERT_EQ(Logged("pelmora_v2_friendly_game_joined").size(), 1);
  EXPECT_EQ(Logged("pelmora_v2_friendly_game_joined")[0]["reseat"], 1);
  EXPECT_EQ(Logged("pelmora_v2_game_reconnect").size(), 1);

  // Someone who was never logged as gone and is no participant leaves no trace.
  room.participant = false;
  RoomEvents::Resynced.Raise(/*isReseat=*/false, /*joinedMidGame=*/false);
  EXPECT_EQ(Logged("pelmora_v2_game_reconnect").size(), 1);
}

TEST_F(MatchScreenTest, AJoinThatKeepsFailingIsRepeatedFourteenTimesEachTimeThePanelShows) {
  Reopen(LobbyType::Competitive, "gone");
  RoomEvents::ConnectionLost.Raise();
  // After 14 failures the panel is back for another tap, which starts a new count. The 15th
  // failure of the second round is one too many and leads out to the sign-in scene.
  for (const int failures : {14, 15}) {
    pilot.WaitAndTap("ReconnectButton");
    for (int failure = 0; failure < failures; ++failure) RoomEvents::RejoinFailed.Raise();
    // Each of those attempts comes back as a new loss, which shows the panel again.
    pilot.Advance(2);
  }
  pilot.Until([] { return Scenes::Current() == SceneId::SignIn; }, "the way out", 5);
}

TEST_F(MatchScreenTest, AnInactivityKickIsLoggedSaidAndLeavesByItsOnlyButton) {
  Reopen({.lobby = LobbyType::Competitive, .seated = true});
  MatchEvents::InactivityKick.Raise();
  pilot.Wait("SingleButton");
  EXPECT_EQ(pilot.Text("MessageText"), Translation::GetRaw("Inactivity-Kicked-Popup-Message"));
  // The dialog must ignore back, so that its single button stays the one way on.
  pilot.Back();
  pilot.Advance(1);
  EXPECT_TRUE(pilot.Sees("SingleButton")) << "back does not close it";
  ASSERT_EQ(Logged("pelmora_v2_game_quit").size(), 1);
  EXPECT_EQ(Logged("pelmora_v2_game_quit")[0]["reason"], "inactivity_kick");
  EXPECT_EQ(Logged("pelmora_v2_game_quit")[0]["type"], "Competitive");

  pilot.Tap("SingleButton");
  pilot.Until([] { return Scenes::Current() == SceneId::SignIn; }, "the way out", 5);
  EXPECT_FALSE(MatchStatics::IsOffline());
  ASSERT_EQ(Logged("PelmoraV2Events_Game_Ended").size(), 1);
  // The two events do not agree on the type: the quit entry names the match as Competitive, while
  // the end entry, looked up after leaving, says Training. Their keys also differ in case, "type"
  // against "Type".
  EXPECT_EQ(Logged("PelmoraV2Events_Game_Ended")[0]["Type"], "Training");
}

TEST_F(MatchScreenTest, LeavingFromTheSettingsIsLoggedWithItsReason) {
  Reopen({.seated = true});
  // Taken before the exit begins, to compare with the count that the quit entry records.
  const int turns = GameManager::Instance()->turnCount();
  pilot.Tap("SettingButton");
  pilot.WaitAndTap("QuitButton");
  pilot.WaitAndTap("RedAcceptButton");
  pilot.Until([] { return Scenes::Current() == SceneId::SignIn; }, "the way out", 5);
  ASSERT_EQ(Logged("pelmora_v2_game_quit").size(), 1);
  const Json quit = Logged("pelmora_v2_game_quit")[0];
  EXPECT_EQ(quit["reason"], "settings_button");
  EXPECT_EQ(quit["mode"], "Complex");
  EXPECT_EQ(quit["turns"], turns);
  // Values that are not set are left out of the entry altogether, not logged as empty ones.
  EXPECT_FALSE(quit.contains("roomTierID") || quit.contains("roomName")) << "neither is set";
}

TEST_F(MatchScreenTest, TheDeviceCountsItsMatchesAndNamesTheFirstThirdAndFifth) {
  Reopen({.seated = true});
  struct Case {
    std::optional<int> before;
    const char* event;
  };
  // The stored number is the count before this match, and it picks the event: nothing stored gives
  // the first, 3 gives the third, 5 gives the fifth. Each GameOver then stores one more, so the
  // cases leave 1, 4 and 6 behind.
  for (const Case& match : {Case{std::nullopt, "played_first_game"}, Case{3, "played_three_games"},
                            Case{5, "played_five_games"}}) {
    if (match.before) StoredSettings::SetInt("played_first_game", *match.before);
    screen().GameOver(true);
    EXPECT_EQ(Logged(std::string("PelmoraV2Events_") + match.event).size(), 1) << match.event;
    EXPECT_EQ(StoredSettings::GetInt("played_first_game"), match.before.value_or(0) + 1);
  }
  EXPECT_EQ(Logged("PelmoraV2Events_played_three_games").size(), 1) << "nor on other counts";

  // Whoever only watched is not counted.
  Reopen({});
  // Reopened without a seat, the match end must leave the stored 6 alone.
  screen().GameOver(false);
  EXPECT_EQ(StoredSettings::GetInt("played_first_game"), 6);
}

TEST_F(MatchScreenTest, TheTableMakesRoomForTheBannerUpToItsLimit) {
  RemoteValues::BannerAdConfig = {.ShowAd = true};
  Device::Get().set_safeArea({0, 0, 0, 30});
  const TableLayout& layout = *screen().layout();
  // Without a catalogue the limit is 78.
  for (const auto [banner, bottom] : {std::pair(20, 50), std::pair(60, 78)}) {
    // The event carries pixels and the layout works in units, hence the factor.
    Ads::OnBannerSizeChanged.Raise(banner * Device::Get().pixelsPerUnit());
    EXPECT_DOUBLE_EQ(layout.bottomInset(), bottom) << banner;
    EXPECT_EQ(layout.topInset(), 0);
  }
  RemoteValues::BannerAdConfig = {.ShowAd = true, .Position = "TOP"};
  Ads::OnBannerSizeChanged.Raise(50 * Device::Get().pixelsPerUnit());
  // With the banner on top, the bottom gives up its inset entirely, the device's own 30 included.
  EXPECT_EQ(layout.bottomInset(), 0);
  EXPECT_GT(layout.topInset(), 50);

  // The banner setting and the device are shared by the whole process, so they are put back for
  // the tests that follow.
  RemoteValues::BannerAdConfig.reset();
  Device::Get().set_safeArea({});
}

}  // namespace
