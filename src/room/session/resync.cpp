// Getting back into a running match: after a reconnection, a new seat or a table out of step.

#include "engine/clock.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "room/colyseus_manager.h"
#include "room/room_events.h"

using PelmoraColyseus::RoomState;
using PelmoraColyseus::ServerGameState;

namespace {

constexpr double SeatResolveTimeout = 3;
constexpr double ReseatConfirmTimeout = 5;
constexpr double kPauseBeforeReset = 1;

}  // namespace

void ColyseusManager::EndReconnecting() {
  session_.ReconnectEnded();
  GenericPopUp::HideLoading();
}

void ColyseusManager::OnReconnected(bool isReseat) {
  DebugLogger.Log("Reconnected.. Waiting to be seated");
  onReconnectedCoroutine.Stop();
  onReconnectedCoroutine = Start(_OnReconnected(isReseat));
}

Routine ColyseusManager::_OnReconnected(bool isReseat) {
  DebugLogger.Log("_OnReconnected");
  const bool joinedMidGame =
      isReseat && !session_.wasParticipant() && State() && IsFriendly(*State());
  if (isReseat) {
    co_await WaitForSeat(ReseatConfirmTimeout);
    if (State() && !SeatOwnedByMe()) {
      AbortReseat();
      isReseat = false;
    }
  } else if (State() && !IsFriendly(*State()) && session_.wasParticipant()) {
    // The server hands a paid seat back with the connection. One who only watches has none to wait
    // for.
    co_await WaitForSeat(SeatResolveTimeout);
  }
  if (!State()) co_return AbortReconnect();

  for (int seat = 0; seat < rules::kSeats; ++seat) {
    if (!Player::At(seat)) Player::Create(seat);
  }
  if (!MissedGameOver()) {
    // Nothing may be decided on a table that is about to be thrown away.
    HaltTable();
    // Before the first deal there is no table to rebuild, and the server is waiting for this.
    if (State()->serverGameState < ServerGameState::PlayingGame) Send("setUserReady");
    co_await UntilState([](const RoomState& state) { return state.isStarted; });
    co_await Seconds(kPauseBeforeReset);
  }

  GameManager* game = GameManager::Instance();
  if (!State() || !game) co_return AbortReconnect();
  if (game->gameOver) co_return EndReconnecting();
  if (MissedGameOver()) co_return RecoverMissedGameOver(isReseat, joinedMidGame);
  game->isStarted = false;
  game->ResetGame();
  game->lastResetGameSucceeded ? ResumePlay(isReseat, joinedMidGame) : AbortReconnect();
}

Routine ColyseusManager::WaitForSeat(double seconds) {
  const double giveUpAt = Clock::Time() + seconds;
  co_await UntilState(
      [&](const RoomState&) { return SeatOwnedByMe() || Clock::Time() > giveUpAt; });
}

void ColyseusManager::ResumePlay(bool isReseat, bool joinedMidGame) {
  GameManager& game = *GameManager::Instance();
  session_.TableReady(false);
  EndReconnecting();
  for (const PlayerActionMessage& move : session_.TakeHeldMoves()) {
    if (move.turnCount < game.turnCount()) continue;
    game.ReceiveMovement(move.turnCount, move.actionList, move.originalCardIndex,
                         move.takenCardIndex);
  }
  GameManager::CurrentPlayer()->StartTurn();

  session_.TableReady(true);
  session_.Reconnected(SeatOwnedByMe());
  game.ForgetInactivity();
  Send("setUserReady");
  RoomEvents::Resynced.Raise(isReseat, joinedMidGame);
}

bool ColyseusManager::MissedGameOver() const {
  const GameManager* game = GameManager::Instance();
  return State() && State()->winningTeamParity != -1 && game && !game->gameOver;
}

void ColyseusManager::RecoverMissedGameOver(bool isReseat, bool joinedMidGame) {
  session_.Reconnected(SeatOwnedByMe());
  session_.SeatResolved(SeatOwnedByMe());
  EndReconnecting();
  RoomEvents::Resynced.Raise(isReseat, joinedMidGame);
  GameManager::Instance()->ForceGameOver(State()->winningTeamParity);
}

void ColyseusManager::AbortReconnect() {
  EndReconnecting();
  OnDisconnected();
}

// Moves were buffered while the seat was being asked for, so the spectator's table is behind and
// the resync must go on without it.
void ColyseusManager::AbortReseat() {
  GenericPopUp::HideLoading();
  MatchEvents::SpectatingChanged.Raise();
}

void ColyseusManager::OnDeclinedSeat() {
  RefreshWaitingRoom();
  if (!State() || State()->serverGameState < ServerGameState::PlayingGame) return;
  session_.LostSeat();
  AbortReseat();
  OnReconnected(false);
}
