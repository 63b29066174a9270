/*
 * Ties the room connection to the match. Initialize subscribes to the room wrapper, the match's
 * values, scene loads and the app's lifecycle, and a session object records which room the match
 * belongs to. Moves go out as named server methods, while routines wait on the room's state
 * through UntilState. Giving up a match forgets the room and resets the match before it returns to
 * the main scene.
 */
#include "room/colyseus_manager.h"

#include "app/game_statics.h"
#include "engine/scenes.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/over_scenes_element.h"
#include "game/game_manager.h"
#include "game/match_statics.h"
#include "kits/rooms/room.h"
#include "room/colyseus_wrapper.h"
#include "social/mini_profile/mini_profile.h"

namespace {
constexpr double kClearBacksDelay = 0.25;
}

const VlDebugLogger ColyseusManager::DebugLogger("[ColyseusManager]:");

void ColyseusManager::OnCreate() {
  MatchRoom::Install(this);
  MiniProfile::EnterFriendsRoom = [](const QString& room) {
    ColyseusManager* rooms = Instance();
    if (rooms) rooms->Enter(RoomEntry::FriendsRoom(room));
    // False tells the mini profile that there was no manager to enter the room.
    return rooms != nullptr;
  };
}

void ColyseusManager::Initialize() {
  // The wrapper is dereferenced at once, so it has to exist before this runs.
  ColyseusWrapper& wrapper = *ColyseusWrapper::Instance();
  wrapper.OnJoinedRoom.Subscribe(this, [this] { OnJoinedRoom(); });
  wrapper.OnLeftRoom.Subscribe(this, [this] { OnLeftRoom(); });
  wrapper.OnDisconnected.Subscribe(this, [this] { OnDisconnected(); });
  ColyseusWrapper::onUserChanged.Subscribe(this, [this](const auto& user) { OnUserChanged(user); });
  ColyseusWrapper::onDrawCards.Subscribe(this, [this](const auto& deal) { OnDrawCards(deal); });
  ColyseusWrapper::onPlayerAction.Subscribe(this,
                                            [this](const auto& move) { OnPlayerAction(move); });
  ColyseusWrapper::onPlayerSeated.Subscribe(this,
                                            [this](const auto& seat) { OnPlayerSeated(seat); });
  MatchStatics::ValuesReset.Subscribe(this, [this] { session_.Reset(); });
  session_.SpectatingSet.Subscribe(
      this, [](bool spectating) { MatchStatics::SpectatingSet.Raise(spectating); });
  session_.Changed.Subscribe(this, [](RoomSession::State state) {
    DebugLogger.Log(QString("Room session: ") + RoomSession::Name(state));
  });
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) {
    loadingMatchScene_ = false;
    // Read and cleared in one step at each scene load, so a planned return counts for one load
    // only.
    const bool returning = std::exchange(returningToWaitingRoom_, false);
    // A planned return with the room still joined keeps it and goes back to waiting. Any other
    // arrival outside the match scene forgets the room.
    if (scene == SceneId::Main && returning && ColyseusWrapper::IsInRoom()) {
      return ReenterWaitingRoom();
    }
    if (scene != SceneId::Match) ForgetRoom();
  });
  AppLifecycleBridge::Init();
  AppLifecycleBridge::OnBackground.Subscribe(this, [this] { OnBackground(); });
  AppLifecycleBridge::OnForeground.Subscribe(this, [this] { OnForeground(); });
}

const PelmoraColyseus::RoomState* ColyseusManager::State() const {
  return ColyseusWrapper::CurrentRoomState();
}

// A match without a room that starts after a room was left is the match's own.
bool ColyseusManager::HoldsMatch() const {
  return session_.state() != RoomSession::State::Idle &&
         MatchSetup::Current().room == session_.room();
}

QString ColyseusManager::SessionId() const {
  // Outside a room the id is empty, and no room is asked for it.
  return ColyseusWrapper::IsInRoom() ? ColyseusWrapper::CurrentRoom()->sessionId() : QString();
}

void ColyseusManager::Send(const QString& method) { ColyseusWrapper::CustomServerMethod(method); }

void ColyseusManager::SendPlayerAction(int turnCount, const std::vector<int>& actionList,
                                       int originalCardIndex) {
  // The arguments go by position: turn 4, actions 7 and 9 and card index 2 are sent as
  // [4,[7,9],2], so their order must stay.
  ColyseusWrapper::CustomServerMethod("playerAction",
                                      Json::array({turnCount, actionList, originalCardIndex}));
}

Wait ColyseusManager::UntilState(
    std::function<bool(const PelmoraColyseus::RoomState&)> agrees) const {
  // A missing state ends the wait too, so a routine does not hang once the room is gone. Whoever
  // waits has to look at State() again afterwards.
  return Until([this, agrees] { return !State() || agrees(*State()); });
}

void ColyseusManager::LeaveRoom() { ColyseusWrapper::Instance()->LeaveRoom(); }

void ColyseusManager::ReturnToMainSceneIfNeeded() {
  if (Scenes::Current() != SceneId::Main) OverScenesElement::LoadScene(SceneId::Main);
}

void ColyseusManager::GiveUpMatch() {
  Instance()->ForgetRoom();
  GameStatics::ResetValues();
  BackManager::DelayedClearAllBacks(kClearBacksDelay);
  ReturnToMainSceneIfNeeded();
}

void ColyseusManager::HaltTable() {
  MatchStatics::SetReady(false);
  GameManager* game = GameManager::Instance();
  // Without a game, or with one already over, only the ready flag falls; a finished table stays as
  // it is.
  if (!game || game->gameOver) return;
  game->isStarted = false;
  game->Interrupt();
}

bool ColyseusManager::InMatchScene() {
  // Relies on the order of the LoadingState values, so a new one has to be placed on the right
  // side of this step.
  return MatchStatics::CurrentGameLoadingState() > LoadingState::StartedLoadingGameScene;
}

bool ColyseusManager::MatchIsOver() {
  // No game manager counts as a match that is not over.
  return GameManager::Instance() && GameManager::Instance()->gameOver;
}

bool ColyseusManager::IsFriendly(const PelmoraColyseus::RoomState& state) {
  return state.lobbyType == int(MatchStatics::LobbyType::Friendly);
}
