// From a joined room to the match scene, and the moves that then come in.

#include "framework/library/vl_debug_logger.h"
#include "framework/panels/level_parents.h"
#include "game/game_manager.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "room/colyseus_manager.h"
#include "room/lobby/waiting_for_players_panel.h"

namespace {
constexpr double kPollSeconds = 1;
constexpr double kTeamRevealSeconds = 5.5;
}  // namespace

WaitingForPlayersPanel* ColyseusManager::WaitingPanel() {
  return LevelThreeParent::Get<WaitingForPlayersPanel>();
}

void ColyseusManager::CreatePlayerObjects() {
  for (int seat = 0; seat < rules::kSeats; ++seat) Player::Create(seat);
}

Routine ColyseusManager::WaitUntilGameStarts() {
  DebugLogger.Log("WaitUntilGameStarts");
  co_await PollForMatch();
}

Routine ColyseusManager::WaitUntilTeamGameStarts() {
  DebugLogger.Log("WaitUntilTeamGameStarts");
  // TODO(friendly): as the master, tell the invited partner which room to join.
  co_await PollForMatch();
}

Routine ColyseusManager::PollForMatch() {
  // While a reconnection is under way there is no state, and the wait must outlast that.
  while (State() || session_.reconnecting()) {
    if (State() && State()->serverGameState >= PelmoraColyseus::ServerGameState::LoadingGame) {
      DebugLogger.Log("AfterWaitingUntilGameStarts");
      co_return GoToMainScene();
    }
    co_await RealSeconds(kPollSeconds);
  }
}

void ColyseusManager::GoToMainScene() {
  if (InMatchScene()) return;
  DebugLogger.Log("GoToMainScene");
  session_.StartStepped(LoadingState::StartedLoadingGameScene);
  WaitingPanel()->HideSearch();
  _goToMainSceneCoroutine = Start(_GoToMainScene());
}

Routine ColyseusManager::_GoToMainScene() {
  DebugLogger.Log("_GoToMainScene: Before Wait");
  co_await Seconds(kTeamRevealSeconds);
  DebugLogger.Log("_GoToMainScene: After Wait");
  WaitingPanel()->Hide();
  LoadMatchScene();
}

void ColyseusManager::LoadMatchScene() {
  loadingMatchScene_ = true;
  session_.MatchBegan();
  StartMatch(session_.Setup());
}

void ColyseusManager::StopWaiting() {
  _waitUntilGameStartsCoroutine.Stop();
  _goToMainSceneCoroutine.Stop();
  if (WaitingPanel() && WaitingPanel()->IsShowing()) WaitingPanel()->Hide();
}

void ColyseusManager::OnDrawCards(const DrawCardsMessage& message) {
  GameManager* game = GameManager::Instance();
  if (game && message.didShuffleDeck) game->deck()->SyncWithOnlineDeck();
}

void ColyseusManager::OnPlayerAction(const PlayerActionMessage& message) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  if (message.senderId == SessionId()) {
    game->awaitingActionConfirmation = false;
  } else if (session_.reconnecting()) {
    MatchStatics::BufferedPlayerActions.push_back(message);
  } else {
    game->ReceiveMovement(message.turnCount, message.actionList, message.originalCardIndex);
  }
}
