// Seats that change hands. A notice and the state that it tells of may come in either order, so
// each handler first waits for the two to agree.

#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "game/seats/player_utilities.h"
#include "room/colyseus_manager.h"
#include "room/room_events.h"

using PelmoraColyseus::RoomState;

namespace {

constexpr double GhostSeatCheckInterval = 2;
constexpr double kDepartedProfileSeconds = 2.5;

// Relies on the order of the loading states: this one and those after it count as near.
bool MatchSceneIsNear() {
  return MatchStatics::CurrentGameLoadingState() >=
         MatchStatics::GameLoadingState::StartedLoadingGameScene;
}

// Until the match scene is there, a seat has nothing to redraw.
void RefreshSeat(int index) {
  // A finished match keeps its seats as they are, so late changes do not redraw them.
  Player* seat = Player::At(index);
  if (!seat || ColyseusManager::MatchIsOver()) return;
  GameManager::Instance() ? PlayerUtilities::ReInitPlayer(seat) : seat->SetupPlayer();
}

}  // namespace

void ColyseusManager::OnPlayerSeated(const PlayerSeatChangedMessage& message) {
  DebugLogger.Log("Player seated " + message.userId);
  Start(_onPlayerSeated(message));
}

// The message is taken by value because the coroutine outlives the handler's reference while it
// waits.
Routine ColyseusManager::_onPlayerSeated(PlayerSeatChangedMessage message) {
  // A negative previous index means a newcomer to the seats. For a move from 1 to 3, the wait
  // lasts until seat 3 belongs to the user and seat 1 is empty, and both are redrawn; with -1 just
  // seat 3 matters.
  const bool moved = message.previousPlayerIndex >= 0;
  co_await UntilState([&](const RoomState& state) {
    return state.User(message.userId) &&
           state.players[message.playerIndex].ownerId == message.userId &&
           (!moved || state.players[message.previousPlayerIndex].ownerId.isEmpty());
  });
  // The wait can also end because the room was lost, so the state has to be checked before going
  // on.
  if (!State()) co_return;

  if (message.userId == SessionId()) {
    TakeSeat();
    if (MatchStatics::RoomVoiceChatEnabled()) MatchEvents::VoiceWanted.Raise();
  }
  MatchEvents::VoiceSeatsChanged.Raise();
  RefreshWaitingRoom();
  RefreshSeat(message.playerIndex);
  if (moved) RefreshSeat(message.previousPlayerIndex);
}

void ColyseusManager::OnPlayerLeftRoom(const PlayerSeatChangedMessage& message) {
  DebugLogger.Log(
      Format("{0}: \n{1} | {2}", "OnPlayerLeftRoom", message.userId, message.playerIndex));
  if (!MatchSceneIsNear()) {
    DebugLogger.Log("OnPlayerLeftRoom: Before StartedLoadingGameScene");
    RedrawWaitingRoomSeats();
  } else if (session_.entry().Friendly()) {
    RoomEvents::SpectatorWent.Raise(message.userId);
  }
  // An index of -1 means that the leaver held no seat, so there is no seat change to wait for.
  if (message.playerIndex != -1) Start(_onPlayerLeftRoom(message));
}

Routine ColyseusManager::_onPlayerLeftRoom(PlayerSeatChangedMessage message) {
  // A friendly seat falls empty, while a paid one records who had it before. Waiting for an empty
  // owner in a paid room could wait in vain if the seat is taken over.
  co_await UntilState([&](const RoomState& state) {
    const PelmoraColyseus::NetworkPlayer& seat = state.players[message.playerIndex];
    return IsFriendly(state) ? seat.ownerId.isEmpty() : seat.previousOwnerId == message.userId;
  });
  if (!State()) co_return;

  if (MatchSceneIsNear()) {
    DebugLogger.Log("OnPlayerLeftRoom: After StartedLoadingGameScene");
    // Starts the delayed clearing and redraws right after; the cached name and picture stay
    // available for 2.5 seconds.
    Start(RemoveTemporaryProfileCache(message.playerIndex, kDepartedProfileSeconds));
    RefreshSeat(message.playerIndex);
  } else {
    RedrawWaitingRoomSeats();
    for (Player* seat : Player::All()) seat->SetupPlayer();
  }
}

Routine ColyseusManager::RemoveTemporaryProfileCache(int index, double delay) {
  co_await RealSeconds(delay);
  // The seat is looked up after the delay, as it may have been destroyed meanwhile. Once the match
  // is over the cache is kept.
  if (Player* seat = Player::At(index); seat && !MatchIsOver()) {
    seat->CachedNetworkProfile.reset();
    seat->CachedSprite.clear();
  }
}

void ColyseusManager::OnMasterChanged(const QString& sessionId) {
  // The bots need no word of it: they ask the room state who the master is.
  Start(_onMasterChanged(sessionId));
}

void ColyseusManager::OnUserChanged(const PelmoraColyseus::NetworkUser& user) {
  if (FetchMiniProfile(user)) Start(HandleFriendlyUserChanged(user.sessionId));
}

// Lets a frame pass, then reads the user from the state again by id, because the user may have
// gone or taken a seat since the call.
Routine ColyseusManager::HandleFriendlyUserChanged(QString sessionId) {
  co_await NextFrame();
  if (!State() || !IsFriendly(*State())) co_return;
  RedrawWaitingRoomSeats();
  const PelmoraColyseus::NetworkUser* user = State()->User(sessionId);
  // Connected but without a seat is what makes a user a spectator here.
  if (user && user->isConnected && !State()->SeatOf(sessionId)) {
    RoomEvents::SpectatorCame.Raise(user->name, sessionId);
  }
}

void ColyseusManager::StartGhostSeatWatcher() {
  // Rooms can be joined repeatedly, and stopping first keeps a single watcher running.
  StopGhostSeatWatcher();
  ghostSeatWatcherCoroutine = Start(_GhostSeatWatcher());
}

// Has no end of its own and runs until StopGhostSeatWatcher. It acts when the session still says
// spectating although the room state gives this player a seat, and passes over a reconnection
// under way.
Routine ColyseusManager::_GhostSeatWatcher() {
  while (true) {
    co_await Seconds(GhostSeatCheckInterval);
    if (!session_.spectating() || session_.reconnecting() || !SeatOwnedByMe()) continue;
    DebugLogger.Log(
        "GhostSeatWatcher: found a granted seat while still marked spectating - resuming reseat");
    // Comes before the resync, so that moves arriving during it can be held for ResumePlay.
    // OnReconnected(true) then confirms the seat and rebuilds the table.
    session_.ReconnectBegan();
    GenericPopUp::ShowLoading();
    OnReconnected(true);
  }
}
