/*
 * Drives the seat panels of a running competitive match through the pilot, against three bots and
 * a local player. Tests call a panel directly or wait for the match to reach a state, such as the
 * local seat's turn, and then read the panel, the text on screen or the sounds played. Several
 * call Init again on a panel in use, which must neither undo what the panel shows nor upset its
 * countdown.
 */
#include "app/audio_manager.h"
#include "engine/scenes.h"
#include "engine/sound.h"
#include "engine/stored_settings.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "tests/match_ui/competitive_room.h"

namespace {

using LobbyType = MatchStatics::LobbyType;

class SeatsInARoom : public CompetitiveRoom {
 protected:
  ~SeatsInARoom() override {
    // A test that stops early must not leave the sound listener holding its locals.
    Sound::SetListener({});
  }

  // Keeps the order of players(), so the first bot is the same panel from call to call.
  static std::vector<PlayerInfoUI*> Panels(bool bots) {
    std::vector<PlayerInfoUI*> panels;
    for (PlayerInfoUI* panel : InGameUIManager::Instance()->players()) {
      if (panel->isBot() == bots) panels.push_back(panel);
    }
    return panels;
  }
  // Panel 0 is the local player's, the one whose countdown is read as Seat0/timerText.
  static PlayerInfoUI& Own() { return *InGameUIManager::Instance()->players()[0]; }
};

TEST_F(SeatsInARoom, BotsPassForPlayersAndKeepTheirLooksOutsideAFriendlyRoom) {
  const std::vector<PlayerInfoUI*> bots = Panels(true);
  ASSERT_EQ(bots.size(), 3);
  PlayerInfoUI& bot = *bots[0];
  EXPECT_TRUE(bot.crowned());
  EXPECT_TRUE(QRegularExpression("^\\d{1,3}-\\d{1,3}-\\d{1,3}$").match(bot.id()).hasMatch());
  // Kept for comparison, because the id has to stay the same through the Init below.
  const QString id = bot.id();

  // As after a re-seat: a player who has left is not seen to have left.
  bot.set_playerName("Someone who left");
  bot.Init(bot.infoIndex());
  EXPECT_EQ(bot.playerName(), "Someone who left");
  EXPECT_EQ(bot.id(), id) << "the same on every device";

  // The match keeps to the lobby it was started from, whatever the next match is set up with.
  Scenes::Load(SceneId::Match, MatchSetup{.lobby = LobbyType::Friendly});
  // The setup loaded last is now a friendly one. Were Init to go by that, the bot could lose the
  // name and the crown that it has in this room.
  bot.Init(bot.infoIndex());
  EXPECT_EQ(bot.playerName(), "Someone who left");
  EXPECT_TRUE(bot.crowned());
}

TEST_F(SeatsInARoom, OnlyTheSeatOnTurnCountsDownAndItsTurnIsPlayedOnceTheTimeIsOut) {
  PlayerInfoUI& own = Own();
  pilot.Until([&] { return own.myTurn(); }, "the local seat's turn", 60);
  pilot.Advance(0.5);
  EXPECT_EQ(pilot.Text("Seat0/timerText"), "19");
  // Init in the middle of a turn must leave the countdown running, with more than 19 seconds to
  // go.
  own.Init(own.infoIndex());
  EXPECT_GT(own.timer(), 19);

  PlayerInfoUI& other = *Panels(true)[0];
  other.Init(other.infoIndex());
  EXPECT_EQ(other.timer(), 0);
  // Gives a countdown that Init had wrongly started the time to show.
  pilot.Advance(0.1);
  EXPECT_FALSE(other.countingDown());

  // This ends 19.2 s after the local seat's Init (0.1 + 19.1). The text already reads 0 while the
  // turn is still the player's; the move made for them follows within 3 s.
  pilot.Advance(19.1);
  ASSERT_TRUE(own.myTurn());
  EXPECT_EQ(pilot.Text("Seat0/timerText"), "0");
  pilot.Until([&] { return !own.myTurn(); }, "the turn played for the player", 3);
  // Once the turn has passed on, the panel holds a full turn's time again.
  EXPECT_EQ(own.timer(), PlayerInfoUI::TURN_TIME);
}

TEST_F(SeatsInARoom, TheCountdownTicksForTheLocalSeatOnlyAndObeysTheEffectsSwitch) {
  std::vector<std::pair<QString, float>> ticks;
  // Volume is noted with the name because a muted tick still reaches the listener, at volume 0.
  // The switch is therefore checked by the volume, and the seat by the number of ticks.
  Sound::SetListener([&](const QString& name, float volume) {
    if (name == AudioManager::CountDown) ticks.emplace_back(name, volume);
  });
  StoredSettings::SetInt("Sfx-Enabled", 0);
  PlayerInfoUI& own = Own();
  own.Init(own.infoIndex());
  pilot.Until([&] { return own.myTurn(); }, "the local seat's turn", 60);
  Sound::SetListener({});
  ASSERT_EQ(ticks.size(), 1) << "the bots' turns tick for nobody";
  EXPECT_EQ(ticks[0].second, 0);
}

TEST_F(SeatsInARoom, AnEmoteWaitsForTheRoomAndATakenSeatCannotBeAskedFor) {
  PlayerInfoUI& own = Own();
  own.SendHappy();
  EXPECT_FALSE(own.emoting()) << "it plays as the room echoes it";
  pilot.Until([&] { return own.emoting(); }, "the emote's echo", 5);

  // The seat is the player's own and so already taken: asking for it must start neither a loading
  // pop-up nor a reconnection.
  own.SitHere();
  EXPECT_FALSE(GenericPopUp::IsLoading());
  EXPECT_FALSE(MatchStatics::Reconnecting());
}

TEST_F(SeatsInARoom, AnUploadedPictureThatCannotBeHadIsReported) {
  PlayerInfoUI& bot = *Panels(true)[0];
  bot.set_avatarUrl("0#004#001");
  bot.set_userId("nobody-at-all");
  const FeedbackToast& toast = *FeedbackManager::Instance()->faliurePopUp();
  // The failure shows up on the shared feedback toast and not on the panel, and only some time
  // after the setters return, hence the wait.
  pilot.Until([&] { return toast.up(); }, "the failure toast", 5);
  EXPECT_EQ(toast.text(), "Something went wrong");
}

}  // namespace
