#include "engine/clock.h"
#include "engine/text.h"
#include "framework/popups/generic_pop_up.h"
#include "game/match_statics.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "room/room_events.h"
#include "room/transport/pelmora_room_controller.h"

namespace {

constexpr double ReconnectTimeout = 18;
constexpr double kLateRoomGraceSeconds = 1;

bool SeatLostAndOpen(int seat) {
  const PelmoraColyseus::RoomState* state = ColyseusWrapper::CurrentRoomState();
  return state && seat >= 0 && ColyseusManager::IsFriendly(*state) &&
         state->players.at(seat).ownerId.isEmpty();
}

}  // namespace

void PelmoraRoomController::Reconnect(BooleanCallback done) {
  RoomLog().Log("Trying to reconnect to last room....");
  // Cutting the old socket would tell the others that this player had left, and would end a room
  // that is still waiting. The server closes it when the new one arrives.
  const std::shared_ptr<Room> replaced = _room;
  ClearRoomHandlers();

  const bool owned = !_pendingReconnectTask;
  if (owned) {
    const Attempt attempt = _pendingReconnectTask = std::make_shared<std::optional<JoinResult>>();
    _client.Reconnect(_lastReconnectionToken,
                      Bind([attempt, replaced](const JoinResult& result) { *attempt = result; }));
  } else {
    RoomLog().Log(
        "Reconnect already in flight - attaching to the existing attempt instead of starting a "
        "duplicate one.");
  }
  Start(AwaitReconnection(_pendingReconnectTask, owned, std::move(done)));
}

Routine PelmoraRoomController::AwaitReconnection(Attempt attempt, bool owned,
                                                 BooleanCallback done) {
  const double giveUpAt = Clock::RealTime() + ReconnectTimeout;
  co_await Until([&] { return attempt->has_value() || Clock::RealTime() >= giveUpAt; });
  const JoinResult result = attempt->value_or(
      JoinResult{.error = Format("Reconnect timed out after {0} seconds", ReconnectTimeout)});
  if (result.room) {
    AttachToReconnectedRoom(attempt);
  } else {
    RoomLog().LogError(result.error);
    RoomLog().LogError("Failed to join room");
    if (owned) Start(WatchForLateReconnect(attempt));
    ColyseusWrapper::Instance()->OnDisconnected.Raise();
  }
  done(result.room != nullptr);
}

void PelmoraRoomController::AttachToReconnectedRoom(const Attempt& attempt) {
  const std::shared_ptr<Room> room = (*attempt)->room;
  if (room == _room) return;
  RoomLog().Log("Connected to " + room->id() + "..");
  Attach(room);
}

// A room that arrives after its caller gave up would otherwise hold the seat with nobody in it.
// A match that is still on keeps it instead, since its player may still reconnect and leaving
// would give the seat up; leaving the match leaves the room too.
Routine PelmoraRoomController::WatchForLateReconnect(Attempt attempt) {
  co_await Until([&] { return attempt->has_value(); });
  const std::shared_ptr<Room> late = (*attempt)->room;
  if (late && late != _room && _pendingReconnectTask == attempt &&
      ColyseusManager::InMatchScene() && !ColyseusManager::MatchIsOver()) {
    co_return RoomEvents::LateRoomArrived.Raise();
  }
  if (late) co_await RealSeconds(kLateRoomGraceSeconds);
  if (_pendingReconnectTask == attempt) _pendingReconnectTask.reset();
  if (late && late != _room) late->Leave();
}

void PelmoraRoomController::RecoverWithFreshDecoder(const QString& reason) {
  if (std::exchange(_recoveringFromStateCorruption, true)) return;
  RoomLog().LogError(reason + " - reconnecting to get a fresh state decoder.");

  const bool matchRunning = ColyseusManager::InMatchScene();
  const int seatBeforeLoss = matchRunning ? MatchStatics::PlayerIndex() : -1;
  if (matchRunning) ColyseusManager::HaltTable();
  ColyseusManager::Instance()->ReconnectBegan();
  GenericPopUp::ShowLoading();
  Reconnect(Bind([seatBeforeLoss, this](bool reconnected) {
    _recoveringFromStateCorruption = false;
    if (!reconnected) return;
    // The match scene may have come up meanwhile, and found no room to open with.
    if (ColyseusManager::InMatchScene()) return ResumeMatch(seatBeforeLoss);
    ColyseusManager::Instance()->ReconnectEnded();
    GenericPopUp::HideLoading();
  }));
}

void PelmoraRoomController::ResumeMatch(int seatBeforeLoss) {
  const bool reseat = SeatLostAndOpen(seatBeforeLoss);
  if (reseat) ColyseusWrapper::CustomServerMethod("requestSeat", Json::array({seatBeforeLoss}));
  ColyseusManager::Instance()->OnReconnected(reseat);
}
