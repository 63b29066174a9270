// The friendly room's own steps of the room session: its lobby, its waiting room, the master's
// start and board.

#include "account/presence_handler.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "game/match_statics.h"
#include "kits/rooms/room.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "room/friendly/friendly_lobby.h"
#include "room/friendly/friendly_room_options_panel.h"
#include "room/room_events.h"

namespace {

using ServerGameState = PelmoraColyseus::ServerGameState;

// True while the room that was current when it was made still is: a wait that outlives its room
// must never act in the next one.
std::function<bool()> WhileInThisRoom() {
  Room* current = ColyseusWrapper::CurrentRoom();
  std::weak_ptr<Room> room = current ? current->weak_from_this() : std::weak_ptr<Room>();
  return [room] {
    const std::shared_ptr<Room> held = room.lock();
    return held && held.get() == ColyseusWrapper::CurrentRoom();
  };
}

FriendlyRoomOptionsPanel* WaitingRoom() {
  return LevelThreeParent::Get<FriendlyRoomOptionsPanel>();
}

}  // namespace

void ColyseusManager::OpenFriendlyLobby(const CallBack& closed) {
  FriendlyLobby* lobby = LevelTwoParent::Get<FriendlyLobby>();
  if (lobby && !lobby->shown()) lobby->Show(closed);
}

void ColyseusManager::ShowWaitingRoom() {
  if (FriendlyRoomOptionsPanel* room = WaitingRoom()) room->Show();
}

bool ColyseusManager::StaysAfterMatch() const {
  return session_.InRoom() && State() && IsFriendly(*State());
}

bool ColyseusManager::BackToWaitingRoom() {
  if (!StaysAfterMatch()) return false;
  DebugLogger.Log("BackToWaitingRoom");
  returningToWaitingRoom_ = true;
  return true;
}

void ColyseusManager::ReenterWaitingRoom() {
  DebugLogger.Log("ReenterWaitingRoom");
  session_.MatchEnded();
  PresenceHandler::Instance()->UpdatePlayerState(SocialNetwork::PlayerState::InFriendlyRoom,
                                                 session_.room());
  CreatePlayerObjects();
  // The master started the next match while this player was still on the end screen.
  if (State() && State()->serverGameState >= ServerGameState::LoadingGame) {
    DebugLogger.Log("ReenterWaitingRoom: the next match has begun");
    session_.TableReady(false);
    return LoadMatchScene();
  }
  ShowWaitingRoom();
}

void ColyseusManager::RefreshWaitingRoom() {
  FriendlyRoomOptionsPanel* room = WaitingRoom();
  if (room && room->IsShowing()) room->UpdatePageVisibility();
}

void ColyseusManager::RedrawWaitingRoomSeats() {
  FriendlyRoomOptionsPanel* room = WaitingRoom();
  if (room && room->IsShowing()) room->UpdateSeats();
}

bool ColyseusManager::RejoinWaitingRoom() {
  using State = RoomSession::State;
  const bool waiting = session_.state() == State::Seated || session_.state() == State::Spectating;
  // A second drop before the first one is mended means that the way back failed.
  if (std::exchange(rejoiningWaitingRoom_, false) || !waiting || InMatchScene() ||
      session_.entry().lobby != MatchStatics::LobbyType::Friendly) {
    return false;
  }
  DebugLogger.Log("RejoinWaitingRoom");
  rejoiningWaitingRoom_ = true;
  session_.ReconnectBegan();
  GenericPopUp::ShowLoading();
  ColyseusWrapper::Instance()->ReconnectToRoom(Bind([this] {
    rejoiningWaitingRoom_ = false;
    session_.ReconnectEnded();
    GenericPopUp::HideLoading();
    CreatePlayerObjects();
    RefreshWaitingRoom();
    // The master may have started while the connection was down, and the word of it went to the
    // old one: the room's state still says so, and this player's seat is on the table.
    const PelmoraColyseus::RoomState* room = ColyseusWrapper::CurrentRoomState();
    if (room && room->serverGameState >= ServerGameState::LoadingGame) {
      DebugLogger.Log("RejoinWaitingRoom: the match has begun meanwhile");
      friendlyStart_ = Start(StartFriendlyGame());
    }
  }));
  return true;
}

void ColyseusManager::OnRoomStateChanged(const QString& changedState, const QString& newThemeId) {
  if (changedState == "serverGameState") {
    friendlyStart_ = Start(StartFriendlyGame());
  } else if (changedState == "themeId" && WaitingRoom()) {
    Start(UpdateFriendlyTheme(newThemeId));
  }
}

// Seated players and spectators alike load the table, once, a second after they hear that the room
// begins to: from its notice, or after a drop from its state, which may have gone on meanwhile.
Routine ColyseusManager::StartFriendlyGame() {
  DebugLogger.Log("StartFriendlyGame");
  const PelmoraColyseus::NetworkUser* user = CurrentUser();
  if (user && user->isMaster && !MatchRoom::CurrentPlayer()) {
    DebugLogger.Log("Cannot start game as spectator");
    co_return;
  }
  const auto sameRoom = WhileInThisRoom();
  co_await Until([this, sameRoom] {
    return !sameRoom() || State()->serverGameState >= ServerGameState::LoadingGame;
  });
  if (!sameRoom()) co_return;
  // Still on the end screen of the room's last match: the way back to the room leads on to the
  // next table.
  if (InMatchScene() && MatchIsOver()) {
    DebugLogger.Log("StartFriendlyGame: leaving the end screen for the next match");
    RoomEvents::LeaveWanted.Raise();
    co_return;
  }
  RefreshWaitingRoom();
  co_await Seconds(1);
  if (!sameRoom() || MatchStatics::InGame() || loadingMatchScene_) co_return;
  BackManager::ClearAllBacks();
  if (FriendlyRoomOptionsPanel* room = WaitingRoom()) room->Hide();
  session_.TableReady(false);
  LoadMatchScene();
}

Routine ColyseusManager::UpdateFriendlyTheme(QString newThemeId) {
  const auto sameRoom = WhileInThisRoom();
  co_await Until(
      [this, sameRoom, newThemeId] { return !sameRoom() || State()->themeId == newThemeId; });
  if (sameRoom()) RefreshWaitingRoom();
}

Routine ColyseusManager::_onMasterChanged(QString sessionId) {
  const auto sameRoom = WhileInThisRoom();
  if (!State() || !State()->User(sessionId)) co_return;
  co_await Until([this, sameRoom, sessionId] {
    if (!sameRoom()) return true;
    const PelmoraColyseus::NetworkUser* user = State()->User(sessionId);
    return !user || user->isMaster;
  });
  if (sameRoom() && IsFriendly(*State())) RefreshWaitingRoom();
}
