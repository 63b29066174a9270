#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/instance.h"
#include "kits/rooms/room_state.h"
#include "room/room_messages.h"

class PelmoraRoomController;
class Room;
struct PlayerActionMessage;

// The one way to the room server for the rest of the game: joins, requests, the current room and
// the server's clock.
class ColyseusWrapper : public Component, public InstancerPersistant<ColyseusWrapper> {
  Q_OBJECT

 public:
  using Json = nlohmann::ordered_json;

  static bool IsReady() { return Instance() != nullptr; }

  // Makes the controller for this type of room, the first time. Joins need it.
  void Initialize(const QString& roomName);

  void JoinOrCreateRoom(const Json& options);
  void JoinRandomRoom(const Json& options, const QStringList& filterKeys);
  // With the options of a join by id: a private room's PIN, if the player gave one.
  void JoinExistingRoom(const QString& roomId, const Json& options = Json::object());
  void CreateNewRoom(const QString& roomId, const Json& options);
  // The room that lists friendly rooms, or null after a failure.
  void JoinOrCreateLobbyRoom(Callback<std::shared_ptr<Room>> done);
  // `reconnected` runs only on success.
  void ReconnectToRoom(VoidCallback reconnected);
  void LeaveRoom();
  // Leaves without any of the events that a leave raises.
  void AbandonRoom();
  void SimulateDisconnect();

  // `parameters` is an array: `CustomServerMethod("sendEmoji", Json::array({category, index}))`.
  static void CustomServerMethod(const QString& method, const Json& parameters);
  static void CustomServerMethod(const QString& method);
  static void NetSend(const QString& type, const Json& message);

  // Each of these is null outside a room, and good until the next frame.
  static Room* CurrentRoom();
  static const PelmoraColyseus::RoomState* CurrentRoomState();
  static const PelmoraColyseus::NetworkUser* CurrentUser();
  static const PelmoraColyseus::NetworkPlayer* CurrentPlayer();
  static bool IsInRoom() { return CurrentRoom() != nullptr; }

  // Milliseconds; -1, and what has passed since, before the first pong.
  double GetServerTime() const;
  double GetServerTimeSeconds() const { return GetServerTime() / 1000; }
  double GetRoundtripTime() const;

  Event<> OnJoinedRoom;
  Event<> OnLeftRoom;
  // A join or a reconnection failed without a refusal that has a popup of its own.
  Event<> OnDisconnected;

  static inline Event<const PelmoraColyseus::NetworkUser&> onUserChanged;
  static inline Event<const DrawCardsMessage&> onDrawCards;
  static inline Event<const PlayerActionMessage&> onPlayerAction;
  static inline Event<const PlayerSeatChangedMessage&> onPlayerSeated;

 private:
  void OnCreate() override;
  void FixedUpdate() override;
  // Its count of the server's time catches up in the fixed steps after a rest.
  bool Resting() const override { return true; }

  PelmoraRoomController* _roomController = nullptr;
  bool isInitialized = false;
};

// The app's going to the background and coming back.
class AppLifecycleBridge : public Component, public SingletonPersistant<AppLifecycleBridge> {
  Q_OBJECT

 public:
  static void Init() { Instance()->setObjectName("__AppLifecycleBridge__"); }

  static inline Event<> OnBackground;
  static inline Event<> OnForeground;

 private:
  void OnCreate() override;
};
