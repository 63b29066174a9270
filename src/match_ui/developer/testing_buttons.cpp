/*
 * Forces the end of a running match; the flag is set before the event, so its subscribers already
 * see it.
 */
#include "match_ui/developer/testing_buttons.h"

#include "game/game_manager.h"
#include "game/match_events.h"
#include "room/colyseus_manager.h"

void TestingButtons::EndMatch(bool won) {
  if (GameManager::Instance()->gameOver) return;
  ColyseusManager::HaltTable();
  GameManager::Instance()->gameOver = true;
  MatchEvents::GameOver.Raise(won);
}
