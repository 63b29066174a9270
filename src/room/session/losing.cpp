// Losing the room: to the background, to the network, or by leaving it.

#include "account/presence_handler.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/match_events.h"
#include "game/seats/player.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "room/room_events.h"

void ColyseusManager::OnBackground() {
  previousConnectionStatus = ColyseusWrapper::IsInRoom();
  DropConnection();
  MatchEvents::VoiceToBackground.Raise();
}

void ColyseusManager::DropConnection() {
  if (!std::exchange(shouldDropConnectionIfBackground, true) || !ColyseusWrapper::IsInRoom())
    return;
  ColyseusWrapper::Instance()->SimulateDisconnect();
  droppedConnectionForBackground = true;
}

void ColyseusManager::OnForeground() {
  const bool lostMeanwhile = previousConnectionStatus && !ColyseusWrapper::IsInRoom();
  const bool dropped = std::exchange(droppedConnectionForBackground, false);
  if (dropped || lostMeanwhile) OnDisconnected();
  // A room that was dropped comes back through its reconnection, which seats the player and so
  // joins the channel again.
  const bool survived = ColyseusWrapper::IsInRoom() && !dropped && !lostMeanwhile;
  MatchEvents::VoiceToForeground.Raise(survived && !suppressVoiceRejoinOnForeground);
}

void ColyseusManager::OnLeftRoom() {
  DebugLogger.Log("OnLeftRoom");
  StopGhostSeatWatcher();
  RoomEvents::SeatsEnding.Raise();
  HaltTable();
  for (Player* seat : Player::All()) seat->Destroy();
  MatchEvents::VoiceUnwanted.Raise();
  OnDisconnected();
}

// A leave that is slow to be answered, or a reconnection that is still under way, would otherwise
// end in the next scene: with a popup in the menu, or by halting another match.
void ColyseusManager::ForgetRoom() {
  StopGhostSeatWatcher();
  onReconnectedCoroutine.Stop();
  _waitUntilGameStartsCoroutine.Stop();
  _goToMainSceneCoroutine.Stop();
  previousConnectionStatus = droppedConnectionForBackground = false;
  if (session_.ReconnectEnded()) GenericPopUp::HideLoading();
  ColyseusWrapper::Instance()->AbandonRoom();
}

void ColyseusManager::OnDisconnected() {
  DebugLogger.Log("OnDisconnected:");
  StopGhostSeatWatcher();
  // A resync that outlived its room would wake up in the next one.
  if (!ColyseusWrapper::IsInRoom()) onReconnectedCoroutine.Stop();
  // After the last move the veil belongs to the booking of the result.
  if (session_.ReconnectEnded() || !MatchIsOver()) GenericPopUp::HideLoading();
  // A match scene that is on its way will find the room gone, and report that itself.
  if (loadingMatchScene_) return;
  if (RejoinWaitingRoom()) return;
  if (!session_.Dropped() || MatchIsOver()) return;
  if (InMatchScene()) {
    HaltTable();
    return RoomEvents::ConnectionLost.Raise();
  }

  StopWaiting();
  PresenceHandler::Instance()->UpdatePlayerState(SocialNetwork::PlayerState::Online, {});
  GenericPopUp::KeyedNotice("Connection-Issue")
      .OnSubmit(Translation::Get("Close"), Bind(&GiveUpMatch))
      .OnCancel(Translation::Get("Close"), Bind(&GiveUpMatch))
      .Show();
}
