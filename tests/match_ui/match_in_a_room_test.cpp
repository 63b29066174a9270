/*
 * Watches timing in a real room: the banner and timer of the local turn, and how long the end of a
 * match waits before leaving. The tests wait on match events or the room's state, then step the
 * clock to moments just before and after each expected change.
 */
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/seats/player.h"
#include "match_ui/popups/in_game_popups.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "tests/match_ui/competitive_room.h"

namespace {

using MatchInARoom = CompetitiveRoom;

TEST_F(MatchInARoom, TheTurnBannerBecomesATwentySecondTimerThatBlinksInItsLastQuarter) {
  QObject listener;
  bool started = false;
  // The subscription is tied to `listener`, a local object, because the lambda writes to a local
  // variable.
  MatchEvents::TurnStarted.Subscribe(&listener, [&started](Player* seat) {
    if (seat->mine()) started = true;
  });
  pilot.Until([&started] { return started; }, "the local turn", 120);
  // Neither may come in the meantime; if one does, the failure says so.
  int interruptions = 0;
  MatchEvents::TableReset.Subscribe(&listener, [&interruptions] { ++interruptions; });
  MatchEvents::TurnEnded.Subscribe(&listener, [&interruptions](Player* seat) {
    if (seat->mine()) ++interruptions;
  });
  const NextTurn& turn = *InGameUIManager::Instance()->popups().nextTurn();
  struct Moment {
    double at;
    bool timing, blocks, blinking;
  };
  double now = 0;
  for (const Moment moment : {Moment{0.2, false, true, false}, Moment{0.7, true, true, false},
                              Moment{1.2, true, false, false}, Moment{15.8, true, false, false},
                              Moment{16.3, true, false, true}, Moment{21.3, false, false, false}}) {
    // The moments count from the start of the turn, so each step advances only by the difference:
    // from 0.2 to 0.7 is 0.5 s.
    pilot.Advance(moment.at - std::exchange(now, moment.at));
    // At the last moment the timer has run out and the turn may rightly have ended, so
    // interruptions matter only while timing is expected.
    if (moment.timing) EXPECT_EQ(interruptions, 0) << moment.at;
    EXPECT_EQ(turn.timing(), moment.timing) << moment.at;
    EXPECT_EQ(turn.blocksTouches(), moment.blocks) << moment.at;
    EXPECT_EQ(turn.blinking(), moment.blinking) << moment.at;
  }
}

TEST_F(MatchInARoom, TheEndOfTheMatchLeavesTheRoomOnceTheLastMoveIsConfirmedOrAfterThreeSeconds) {
  GameManager& game = *GameManager::Instance();
  // Nothing in this test clears the flag, so only the time limit can end the wait: still in the
  // room at 2.8 s, out by 3.3 s.
  game.awaitingActionConfirmation = true;
  InGameUIManager::Instance()->GameOver(true);
  pilot.Advance(2.8);
  EXPECT_TRUE(ColyseusWrapper::IsInRoom()) << "the last move may still be on its way";
  pilot.Until([] { return !ColyseusWrapper::IsInRoom(); }, "leaving", 0.5);
}

}  // namespace
