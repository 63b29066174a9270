/*
 * Forwards room requests to the PelmoraRoomController that OnCreate adds, so OnCreate has to run
 * before any call that uses it. The lookups go from the instance to its controller and on to the
 * room, and yield null when a link is absent. Messages to the room go through NetSend, which logs
 * an error instead of sending when there is no room.
 */
#include "room/colyseus_wrapper.h"

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/text.h"
#include "room/transport/pelmora_room_controller.h"

void ColyseusWrapper::OnCreate() {
  _roomController = Add<PelmoraRoomController>();
  Device::Quitting.Subscribe(this, [this] { _roomController->LeaveAllRooms(/*consented=*/true); });
}

void ColyseusWrapper::Initialize(const QString& roomName) {
  // std::exchange sets the flag and returns its old value, so the first call names the room and
  // later calls change nothing, even with another name.
  if (!std::exchange(isInitialized, true)) _roomController->SetUp(roomName);
}

void ColyseusWrapper::FixedUpdate() {
  // The controller counts in milliseconds, hence the factor. Each pong overwrites the sum with the
  // server's own time, so drift lasts only until the next one.
  _roomController->AdvanceServerTime(Clock::kFixedStep * 1000);
}

double ColyseusWrapper::GetServerTime() const { return _roomController->GetServerTime(); }

double ColyseusWrapper::GetRoundtripTime() const { return _roomController->GetRoundtripTime(); }

void ColyseusWrapper::JoinOrCreateRoom(const Json& options) {
  _roomController->JoinOrCreateRoom(options);
}

void ColyseusWrapper::JoinRandomRoom(const Json& options, const QStringList& filterKeys) {
  _roomController->JoinRandomRoom(options, filterKeys);
}

void ColyseusWrapper::JoinExistingRoom(const QString& roomId, const Json& options) {
  _roomController->JoinRoomId(roomId, options);
}

void ColyseusWrapper::CreateNewRoom(const QString& roomId, const Json& options) {
  if (IsInRoom()) return RoomLog().LogError("Already in room " + CurrentRoom()->id());
  _roomController->CreateSpecificRoom(roomId, options);
}

void ColyseusWrapper::JoinOrCreateLobbyRoom(Callback<std::shared_ptr<Room>> done) {
  _roomController->JoinOrCreateLobbyRoom(std::move(done));
}

void ColyseusWrapper::ReconnectToRoom(VoidCallback reconnected) {
  _roomController->Reconnect(Bind([reconnected](bool succeeded) {
    // Failure is not passed on here; the controller raises OnDisconnected for it.
    if (succeeded) reconnected();
  }));
}

void ColyseusWrapper::LeaveRoom() {
  // The handlers stay bound, so the room's end can still reach OnRoomEnded and raise OnLeftRoom.
  // AbandonRoom unbinds them and raises nothing.
  if (IsInRoom()) CurrentRoom()->Leave();
}

void ColyseusWrapper::AbandonRoom() { _roomController->LeaveAllRooms(/*consented=*/true); }

void ColyseusWrapper::SimulateDisconnect() {
  if (IsInRoom()) CurrentRoom()->Drop();
}

void ColyseusWrapper::CustomServerMethod(const QString& method, const Json& parameters) {
  NetSend("customMethod", {{"method", ToJson(method)}, {"param", parameters}});
}

void ColyseusWrapper::CustomServerMethod(const QString& method) { CustomServerMethod(method, {}); }

void ColyseusWrapper::NetSend(const QString& type, const Json& message) {
  if (IsInRoom()) return CurrentRoom()->Send(type, message);
  RoomLog().LogError(Format("Error: Not in room for action {0} msg {1}", type, JsonText(message)));
}

Room* ColyseusWrapper::CurrentRoom() {
  return IsReady() && Instance()->_roomController ? Instance()->_roomController->room() : nullptr;
}

const PelmoraColyseus::RoomState* ColyseusWrapper::CurrentRoomState() {
  return IsInRoom() ? &CurrentRoom()->state() : nullptr;
}

const PelmoraColyseus::NetworkUser* ColyseusWrapper::CurrentUser() {
  return IsInRoom() ? CurrentRoomState()->User(CurrentRoom()->sessionId()) : nullptr;
}

const PelmoraColyseus::NetworkPlayer* ColyseusWrapper::CurrentPlayer() {
  return IsInRoom() ? CurrentRoomState()->SeatOf(CurrentRoom()->sessionId()) : nullptr;
}

void AppLifecycleBridge::OnCreate() {
  Device::Paused.Subscribe(this,
                           [](bool paused) { (paused ? OnBackground : OnForeground).Raise(); });
}
