// The voice chat of a friendly room keeps its channel through a dropped login, a failed join and
// a lost connection, on the game's clock: how long each wait is, how many tries it makes, and the
// microphone button hidden meanwhile. The room and the token pairs are the local server's; the
// voice service is one that the test plays.
#include "engine/stored_settings.h"
#include "kits/voice/scripted_voice_kit.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "match_ui/voice/in_game_voice_manager.h"
#include "social/voice/vivox_manager.h"
#include "tests/framework/log_spy.h"
#include "tests/match_ui/competitive_room.h"

namespace {

// What the hand-offs between the voice service, the cloud and the game add to a wait: a frame or
// a few each, and far less than a second.
constexpr double kHandOffs = 0.35;

using Pelmora::Voice::InGameVoiceManager;
using Pelmora::Voice::VivoxManager;

class VoiceInARoom : public testing::Test {
 protected:
  VoiceInARoom() {
    VoiceKit::Install(&kit);
    pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
    pilot.app().Launch();
    Language::Set(Language::English);
    SignInAsGuest(pilot, "Sami");
    // A public room with voice on, started by its host alone: bots take the other seats.
    for (const char* step : {"press FriendlyButton", "wait CreateRoomButton 10", "advance 1.5",
                             "press CreateRoomButton", "press EnableVoiceToggle",
                             "press NextButton", "wait ProceedButton 10", "press ProceedButton"}) {
      PilotCommand::Run(pilot, step);
    }
    pilot.Until([] { return InGameUIManager::Instance() && Manager().buttonShown(); },
                "the room's voice channel", 60);
    roomId = Manager().ActiveChannel();
  }
  ~VoiceInARoom() override {
    VoiceKit::Install(nullptr);
    VivoxManager::ResetForTests();
  }

  static InGameVoiceManager& Manager() { return *InGameUIManager::Instance()->VoiceManager(); }
  static bool Shown() { return Manager().buttonShown(); }
  QString Token() const { return kit.IdToken(); }
  // Runs the game until `condition`, for at most `seconds` of its time; how long that took.
  double SecondsUntil(const std::function<bool()>& condition, double seconds) {
    const double start = Clock::Time();
    while (!condition() && Clock::Time() - start < seconds) pilot.Advance(Clock::kFrame);
    return Clock::Time() - start;
  }
  // Drops the voice login, as the service would, and times the recovery that follows.
  double DropAndRecover() {
    const QString token = Token();
    const int logins = kit.logins;
    kit.DropLogin();
    pilot.Advance(0.1);
    EXPECT_FALSE(Shown()) << "the button hides with the login";
    EXPECT_EQ(Manager().ActiveChannel(), "");
    const double took = 0.1 + SecondsUntil([&] { return Shown(); }, 10);
    EXPECT_EQ(kit.logins, logins + 1) << "one login";
    EXPECT_NE(Token(), token) << "with a new token pair";
    EXPECT_EQ(Manager().ActiveChannel(), roomId);
    return took;
  }

  ScriptedVoiceKit kit;
  Pilot pilot{{.data_folder = DataFolder::Path()}};
  QString roomId;
};

TEST_F(VoiceInARoom, ADroppedLoginRecoversThreeTimesTwoSecondsEachWithANewTokenAndThenGivesUp) {
  ASSERT_FALSE(roomId.isEmpty());
  EXPECT_EQ(kit.transmitting, roomId);
  LogSpy log;
  for (int drop = 1; drop <= 3; ++drop) {
    const double took = DropAndRecover();
    EXPECT_GE(took, InGameVoiceManager::LoginDropRecoveryDelay) << "drop " << drop;
    EXPECT_LT(took, InGameVoiceManager::LoginDropRecoveryDelay + kHandOffs) << "drop " << drop;
    EXPECT_EQ(kit.transmitting, roomId);
    EXPECT_TRUE(log.Take().join('\n').contains(
        QString("Vivox login dropped mid-session, recovering (%1/3)").arg(drop)));
  }
  // A fourth within two minutes of the last recovery is given up.
  const int logins = kit.logins;
  pilot.Advance(100);
  kit.DropLogin();
  pilot.Advance(InGameVoiceManager::LoginDropRecoveryDelay + 3);
  EXPECT_EQ(kit.logins, logins);
  EXPECT_TRUE(
      log.Take().join('\n').contains("Vivox login dropped again, giving up after 3 recoveries"));
  // Nothing else happens: the channel's name is kept, so a join does nothing until it is left.
  EXPECT_EQ(Manager().ActiveChannel(), roomId);
  MatchEvents::VoiceWanted.Raise();
  pilot.Advance(1);
  EXPECT_EQ(kit.logins, logins);

  // Left and joined again, as on a trip to the background: the login comes back with the join.
  MatchEvents::VoiceUnwanted.Raise();
  pilot.Advance(0.1);
  MatchEvents::VoiceWanted.Raise();
  EXPECT_LT(SecondsUntil([&] { return Shown(); }, 5), 0.5);
  EXPECT_EQ(kit.logins, logins + 1);
  // More than two minutes after the last recovery, a drop counts as the first again.
  pilot.Advance(InGameVoiceManager::LoginDropCountResetSeconds - 100 + 1);
  log.Take();
  DropAndRecover();
  EXPECT_TRUE(log.Take().join('\n').contains("recovering (1/3)"));
}

TEST_F(VoiceInARoom, AFailedJoinIsTriedAgainTwiceThreeSecondsApart) {
  // Each try logs in anew and fails to join.
  kit.joinFailures = 3;
  const int joins = kit.joins;
  kit.DropLogin();
  const double firstTry = SecondsUntil([&] { return kit.joins == joins + 1; }, 5);
  EXPECT_NEAR(firstTry, InGameVoiceManager::LoginDropRecoveryDelay, kHandOffs);
  for (int retry = 1; retry <= InGameVoiceManager::MaxJoinAutoRetries; ++retry) {
    const double waited = SecondsUntil([&] { return kit.joins == joins + 1 + retry; }, 10);
    EXPECT_NEAR(waited, InGameVoiceManager::JoinAutoRetryDelay, kHandOffs) << "retry " << retry;
    EXPECT_FALSE(Shown());
  }
  pilot.Advance(10);
  EXPECT_EQ(kit.joins, joins + 3) << "no third retry";
  EXPECT_EQ(Manager().ActiveChannel(), "");

  // A join that succeeds gives the retries back.
  MatchEvents::VoiceWanted.Raise();
  pilot.Advance(0.5);
  EXPECT_TRUE(Shown());
  kit.joinFailures = 2;
  MatchEvents::VoiceUnwanted.Raise();
  pilot.Advance(0.1);
  MatchEvents::VoiceWanted.Raise();
  EXPECT_LT(SecondsUntil([&] { return Shown(); }, 10),
            2 * InGameVoiceManager::JoinAutoRetryDelay + kHandOffs);
  EXPECT_EQ(kit.joins, joins + 3 + 1 + 3);
}

TEST_F(VoiceInARoom, ALostConnectionWaitsAMinuteThenLogsInAgainWithTheSameTokens) {
  const QString token = Token();
  const int logins = kit.logins;
  kit.LoseConnection();
  pilot.Advance(0.1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Manager().ActiveChannel(), "");
  // No join starts during the cooldown, also when asked.
  MatchEvents::VoiceWanted.Raise();
  pilot.Advance(InGameVoiceManager::VivoxStaleSessionCooldown - 1);
  EXPECT_EQ(kit.logins, logins);
  EXPECT_FALSE(Shown());
  const double rest = SecondsUntil([&] { return Shown(); }, 5);
  EXPECT_NEAR(0.1 + InGameVoiceManager::VivoxStaleSessionCooldown - 1 + rest,
              InGameVoiceManager::VivoxStaleSessionCooldown, kHandOffs);
  EXPECT_EQ(kit.logins, logins + 1) << "a relogin";
  EXPECT_EQ(Token(), token) << "of the same identity, without a new token";

  // Leaving ends the cooldown at once.
  kit.LoseConnection();
  pilot.Advance(0.1);
  MatchEvents::VoiceUnwanted.Raise();
  pilot.Advance(0.1);
  MatchEvents::VoiceWanted.Raise();
  EXPECT_LT(SecondsUntil([&] { return Shown(); }, 5), 0.5);
}

TEST_F(VoiceInARoom, TheChannelIsMadeTheTransmittingOneInFourTriesTwoSecondsApart) {
  struct Case {
    int failures;
    bool transmits;
  };
  for (const Case test : {Case{2, true}, Case{4, false}}) {
    MatchEvents::VoiceUnwanted.Raise();
    pilot.Advance(0.1);
    kit.transmitFailures = test.failures;
    MatchEvents::VoiceWanted.Raise();
    const double took = SecondsUntil([&] { return Shown(); }, 10);
    const int tries = std::min(test.failures, InGameVoiceManager::MaxSetActiveChannelRetries);
    EXPECT_NEAR(took, tries * InGameVoiceManager::SetActiveChannelRetryDelay, kHandOffs)
        << test.failures;
    EXPECT_EQ(kit.transmitting == roomId, test.transmits) << test.failures;
    EXPECT_EQ(kit.transmitFailures, 0) << "four tries in all";
  }
}

// The microphone starts off; the first tap turns it on and asks for it, a cancel turns it off
// again, and an allowed one rejoins the channel a second later.
TEST_F(VoiceInARoom, TheMicrophoneIsAskedForOnceAndACancelTurnsItOffAgain) {
  EXPECT_TRUE(kit.InputMuted()) << "a fresh install starts muted";
  EXPECT_FALSE(Manager().localAudioEnergy());
  PilotCommand::Run(pilot, "press MicButton");
  pilot.Wait("AcceptButton");
  EXPECT_FALSE(kit.InputMuted()) << "on while it asks";
  EXPECT_EQ(StoredSettings::GetInt(VivoxManager::MIC_ENABLED), 1);
  PilotCommand::Run(pilot, "press RejectButton");
  pilot.Gone("AcceptButton");
  EXPECT_TRUE(kit.InputMuted());
  EXPECT_EQ(StoredSettings::GetInt(VivoxManager::MIC_ENABLED), 0);
  EXPECT_FALSE(Manager().localAudioEnergy());
  EXPECT_EQ(Manager().micIcon(), InGameVoiceManager::VoiceDisabledSprite);

  const int joins = kit.joins, leaves = kit.leaves;
  PilotCommand::Run(pilot, "press MicButton");
  PilotCommand::Run(pilot, "press AcceptButton");
  EXPECT_LT(SecondsUntil([&] { return kit.leaves == leaves + 1; }, 2), kHandOffs);
  EXPECT_EQ(kit.joins, joins);
  const double paused = SecondsUntil([&] { return kit.joins == joins + 1; }, 3);
  EXPECT_NEAR(paused, InGameVoiceManager::RejoinAfterLeaveDelayMs / 1000.0, kHandOffs);
  pilot.Until([] { return Shown(); }, "the button again", 2);
  EXPECT_FALSE(kit.InputMuted());
  EXPECT_TRUE(Manager().localAudioEnergy());
  // Allowed now: a tap only turns it off.
  PilotCommand::Run(pilot, "press MicButton");
  pilot.Advance(0.3);
  EXPECT_FALSE(pilot.Sees("AcceptButton"));
  EXPECT_TRUE(kit.InputMuted());
}

// A competitive match has no voice chat: no button, no channel.
class VoiceInACompetitiveRoom : public CompetitiveRoom {};

TEST_F(VoiceInACompetitiveRoom, OffersNoMicrophone) {
  pilot.Advance(3);
  EXPECT_EQ(InGameUIManager::Instance()->VoiceManager(), nullptr) << "none for its callers";
  EXPECT_FALSE(InGameUIManager::Instance()->voice()->buttonShown());
  EXPECT_FALSE(pilot.Sees("MicButton"));
  EXPECT_EQ(InGameUIManager::Instance()->voice()->ActiveChannel(), "");
  ASSERT_TRUE(VoiceKit::Instance());
  EXPECT_TRUE(VoiceKit::Instance()->ActiveChannels().isEmpty());
}

}  // namespace
