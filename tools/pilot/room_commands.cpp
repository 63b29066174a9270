#include "app/game_statics.h"
#include "game/game_manager.h"
#include "game/seats/player.h"
#include "kits/rooms/room.h"
#include "room/colyseus_wrapper.h"
#include "tools/pilot/commands.h"
#include "tools/pilot/table_commands.h"

namespace {

// A seat must decide and nothing is under way, so the table can be compared with the server's.
bool TableIsAtRest(const GameManager& game) {
  return game.isStarted && !game.gameOver && GameStatics::Ready && !GameStatics::Reconnecting &&
         GameManager::gameState == GameManager::GameState::WaitingForPlayer &&
         !Player::ActionInFlight() && !GameStatics::CardActive && !game.awaitingActionConfirmation;
}

// {"roomId", "seat", "over", "table"}; the table only while it is at rest.
const PilotCommand room("room", [](Pilot&, const QString&) {
  const Room* held = ColyseusWrapper::CurrentRoom();
  const GameManager* game = GameManager::Instance();
  return Json{{"roomId", held ? ToJson(held->id()) : Json()},
              {"seat", held ? GameStatics::PlayerIndex() : -1},
              {"over", game && game->gameOver},
              {"table", game && TableIsAtRest(*game) ? DescribeTable() : Json()}};
});

}  // namespace
