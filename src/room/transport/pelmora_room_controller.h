#pragma once

#include "engine/component.h"
#include "framework/library/vl_debug_logger.h"
#include "kits/rooms/room_client.h"

const VlDebugLogger& RoomLog();

// Holds the one game room and all that is bound to it. room_joins.cpp has the ways in and out,
// room_handlers.cpp what is bound to a room, and room_recovery.cpp the ways back into one.
class PelmoraRoomController : public Component {
  Q_OBJECT

 public:
  void SetUp(const QString& name);

  Room* room() const { return _room.get(); }
  const QString& LastRoomID() const { return _lastRoomId; }

  void JoinOrCreateRoom(Json options);
  // Falls back to a join-or-create with all the options when no room matches the filtered ones.
  void JoinRandomRoom(Json options, const QStringList& filterKeys);
  // A friendly room whose id is taken is created again under another.
  void CreateSpecificRoom(QString roomId, const Json& options);
  void JoinRoomId(QString roomId, const Json& options);
  void JoinOrCreateLobbyRoom(Callback<std::shared_ptr<Room>> done);
  // Raises no event: the handlers are gone before the room answers.
  void LeaveAllRooms(bool consented);

  // Callers who ask while an attempt is in flight share it.
  void Reconnect(BooleanCallback done);
  // Reconnects only to get a new state, after a patch that could not be applied.
  void RecoverWithFreshDecoder(const QString& reason);
  // Any later close of this room then shows the server-restarted popup.
  void NoteShutdownWarning() { _receivedShutdownWarning = true; }

  // A name for a friendly room that no listed room has, for one whose own name was taken. The
  // friendly rooms' panel installs it.
  static inline QString (*FreshFriendlyRoomName)() = [] { return QString(); };

  double GetServerTime() const { return _serverTime; }
  void AdvanceServerTime(double milliseconds) { _serverTime += milliseconds; }
  double GetRoundtripTime() const { return _lastPong - _lastPing; }

 private:
  // A reconnection's outcome, once there is one.
  using Attempt = std::shared_ptr<std::optional<JoinResult>>;

  void EnsureAuthToken(std::function<void()> then);
  void OnJoinedOrCreated(const JoinResult& result);
  void FailJoin(const JoinResult& failure, const QString& line);
  static bool TryShowKnownJoinErrorPopup(const JoinResult& failure);
  static void RefuseWrongPin(const QString& why);

  void Attach(std::shared_ptr<Room> room);
  void RegisterRoomHandlers();
  void ClearRoomHandlers();
  void OnMessage(const Json& type, const Json& payload);
  void OnJoin();
  void OnUserAdded(const PelmoraColyseus::NetworkUser& user);
  bool IsFiledUnderItsOwnId(const PelmoraColyseus::NetworkUser& user) const;
  void OnRoomEnded(const char* line, int code);
  Routine PingLoop();
  static void ShowServerRestartedPopup();

  Routine AwaitReconnection(Attempt attempt, bool owned, BooleanCallback done);
  Routine WatchForLateReconnect(Attempt attempt);
  void AttachToReconnectedRoom(const Attempt& attempt);
  void ResumeMatch(int seatBeforeLoss);

  RoomClient _client;
  QString roomName = "NO_ROOM_NAME_PROVIDED";
  std::shared_ptr<Room> _room;
  // Owns the subscriptions and the ping loop of the current room, so that they end together and a
  // room that is no longer current cannot disturb its successor.
  Weak<Component> _binding;
  QString _lastRoomId;
  QString _lastReconnectionToken;
  Attempt _pendingReconnectTask;
  bool _recoveringFromStateCorruption = false;
  bool _receivedShutdownWarning = false;
  bool _waitForPong = false;
  double _lastPing = 0;
  double _lastPong = 0;
  double _serverTime = -1;
};
