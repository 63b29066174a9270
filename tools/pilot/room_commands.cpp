#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "engine/scenes.h"
#include "game/game_manager.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "kits/rooms/room.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "server/server.h"
#include "shell/application.h"
#include "tools/pilot/commands.h"
#include "tools/pilot/table_commands.h"

namespace {

// A seat must decide and nothing is under way, so the table can be compared with the server's.
bool TableIsAtRest(const GameManager& game) {
  return game.isStarted && !game.gameOver && MatchStatics::Ready() &&
         !MatchStatics::Reconnecting() &&
         game.gameState == GameManager::GameState::WaitingForPlayer && !Player::ActionInFlight() &&
         !MatchStatics::CardActive() && !game.awaitingActionConfirmation;
}

// {"uid", "roomId", "seat", "over", "table", "tableDifferences", "looks"}; the table only while
// it is at rest, the count of turns in this run that left it apart from the rules', and by user
// id the marble, character and card back that the room's state shows of each user.
const PilotCommand room("room", [](Pilot&, const QString&) {
  const Room* held = ColyseusWrapper::CurrentRoom();
  const GameManager* game = GameManager::Instance();
  Json looks = Json::object();
  if (const PelmoraColyseus::RoomState* state = ColyseusWrapper::CurrentRoomState()) {
    for (const auto& [session, user] : state->networkUsers) {
      looks[user.userId.toStdString()] = {{"marble", ToJson(user.marbleId)},
                                          {"character", ToJson(user.characterId)},
                                          {"cardback", ToJson(user.cardbackId)}};
    }
  }
  return Json{{"looks", looks},
              {"uid", ToJson(PelmoraPlayer::GetUserId())},
              {"roomId", held ? ToJson(held->id()) : Json()},
              {"seat", held ? MatchStatics::PlayerIndex() : -1},
              {"over", game && game->gameOver},
              {"table", game && TableIsAtRest(*game) ? DescribeTable() : Json()},
              {"tableDifferences", GameManager::tableDifferences}};
});

// Opens a lobby as its button on the home screen does, past any advert or start-up popup.
const PilotCommand lobby("lobby", [](Pilot&, const QString& kind) {
  if (kind != "competitive" && kind != "quick") throw PilotError("usage: lobby competitive|quick");
  if (Scenes::Current() != SceneId::Main) throw PilotError("the main menu is not open");
  GameStatics::ResetValues();
  ColyseusManager::Instance()->Enter(
      kind == "quick"
          ? RoomEntry::Lobby(MatchStatics::GameType::QuickMode, MatchStatics::LobbyType::QuickMode)
          : RoomEntry::Lobby(MatchStatics::GameType::Competitive,
                             MatchStatics::LobbyType::Competitive));
  return Json();
});

// The address of the server inside the app, which other clients may join; null when it has none.
const PilotCommand server("server", [](Pilot& pilot, const QString&) {
  const server::Server* local = pilot.app().local_server();
  return local ? Json(local->Address()) : Json();
});

// Joins a room by its id, as a friend's profile will.
const PilotCommand watch("watch", [](Pilot&, const QString& roomId) {
  if (Scenes::Current() != SceneId::Main) throw PilotError("the main menu is not open");
  GameStatics::ResetValues();
  ColyseusManager::Instance()->Enter(RoomEntry::FriendsRoom(roomId));
  return Json();
});

}  // namespace
