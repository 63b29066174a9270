#pragma once

#include <QString>
#include <vector>

#include "game/match_setup.h"
#include "kits/rooms/room_state.h"

// What a match asks of the room client, which installs itself here. Without one, or while it holds
// no room, the match is offline.
class MatchRoom {
 public:
  virtual ~MatchRoom();

  // Null outside a room. Valid until the next patch: never keep it across frames.
  virtual const PelmoraColyseus::RoomState* State() const = 0;
  virtual QString SessionId() const = 0;
  // The match of the room that is being entered or held; the default setup outside one.
  virtual MatchSetup Setup() const { return {}; }
  // True while a room is being entered or held, and the match on the table, if any, is its.
  virtual bool HoldsMatch() const { return false; }
  // Where the local player and the room's match stand, as the room client keeps it.
  struct Standing {
    bool spectating = true;
    bool participant = false;
    bool reconnecting = false;  // A reconnection or a reseat is under way.
    bool ready = false;         // The table takes moves.
    MatchStatics::GameLoadingState step = MatchStatics::GameLoadingState::None;
    bool waitingAtTable = false;  // Seated at a paid table whose match has not begun.
  };
  virtual Standing LocalStanding() const { return {}; }
  // What the table reports of the room's match.
  virtual void SeatResolved(bool seated) {}
  virtual void TableReady(bool ready) {}
  virtual void StartStepped(MatchStatics::GameLoadingState step) {}

  // A room method without parameters.
  virtual void Send(const QString& method) = 0;
  virtual void SendPlayerAction(int turnCount, const std::vector<int>& actionList,
                                int originalCardIndex) = 0;

  virtual void OnDisconnected() = 0;
  // Starts the resync, which ends in `GameManager::ResetGame`.
  virtual void OnReconnected(bool isReseat) = 0;

  static void Install(MatchRoom* room) { installed_ = room; }
  static MatchRoom* Installed() { return installed_; }

  // Each of these is null outside a room.
  static const PelmoraColyseus::RoomState* CurrentState();
  static const PelmoraColyseus::NetworkUser* CurrentUser();
  static const PelmoraColyseus::NetworkPlayer* CurrentPlayer();

  static bool IsInRoom() { return CurrentState() != nullptr; }

 private:
  static inline MatchRoom* installed_ = nullptr;
};
