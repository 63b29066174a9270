#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "engine/callback.h"
#include "engine/instance.h"
#include "engine/json.h"

class Room;

// One open friendly room as the lobby room lists it. It never carries the room's PIN.
struct FriendlyAvailableRoom {
  struct Metadata {
    int PlayerSeats = 0;  // Bit i for seat i, taken.
    QString Creator;
    int LobbyType = 0;
    bool IsComplexMode = false;
    bool IsPublic = false;
    bool IsStarted = false;
    bool IsVoiceActive = false;
    QString OnlineVersion;
  };

  // Null for an entry whose values are of the wrong kinds, or that has no metadata.
  static std::optional<FriendlyAvailableRoom> Parse(const Json& entry);
  // Among the first four seats.
  int TakenSeatCount() const;

  QString roomId;
  int clients = 0;
  double maxClients = 0;
  std::optional<Metadata> metadata;
};

// Keeps the friendly rooms of this version of the game while the friendly lobby is open: the
// lobby room sends the whole list once, and then each room that opens, changes or closes.
class ColyseusLobbyHandler : public Component, public SingletonPersistant<ColyseusLobbyHandler> {
  Q_OBJECT

 public:
  void JoinLobby();
  void LeaveLobby();
  bool InLobby() const { return lobbyRoom_ != nullptr; }

  // In the order in which the server listed or added them.
  const std::vector<FriendlyAvailableRoom>& allRooms() const { return allRooms_; }

  // The three messages of the lobby room.
  void OnRooms(const Json& entries);
  void OnAdded(const Json& idAndEntry);
  void OnRemoved(const Json& roomId);

  // After each room of a whole list.
  Event<> RoomAccepted;
  // The lobby room could not be joined, or was lost.
  Event<> Failed;

 private:
  // Rooms of other lobby types or versions are left out.
  static std::optional<FriendlyAvailableRoom> Accept(const Json& entry);
  void OnLobbyRoomLeave(int code);
  void Forget();

  std::shared_ptr<Room> lobbyRoom_;
  bool joining_ = false;
  Weak<Component> binding_;
  std::vector<FriendlyAvailableRoom> allRooms_;
};
