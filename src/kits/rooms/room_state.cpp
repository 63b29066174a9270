#include "kits/rooms/room_state.h"

namespace PelmoraColyseus {

NetworkUserRef RoomState::User(const QString& session_id) const {
  for (const auto& user : networkUsers) {
    if (user->sessionId == session_id) return user;
  }
  return nullptr;
}

const NetworkPlayer* RoomState::SeatOf(const QString& session_id) const {
  for (const NetworkPlayer& seat : players) {
    if (!session_id.isEmpty() && seat.ownerId == session_id) return &seat;
  }
  return nullptr;
}

}  // namespace PelmoraColyseus
