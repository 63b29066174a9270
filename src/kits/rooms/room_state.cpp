/*
 * Finds a session's user by key and its seat by a search in seat order; the pointers lead into
 * this state itself.
 */
#include "kits/rooms/room_state.h"

namespace PelmoraColyseus {

const NetworkUser* RoomState::User(const QString& session_id) const {
  const auto found = networkUsers.find(session_id);
  return found == networkUsers.end() ? nullptr : &found->second;
}

const NetworkPlayer* RoomState::SeatOf(const QString& session_id) const {
  for (const NetworkPlayer& seat : players) {
    // A seat without an owner has an empty `ownerId`, so an empty session id would otherwise match
    // a bot's seat.
    if (!session_id.isEmpty() && seat.ownerId == session_id) return &seat;
  }
  return nullptr;
}

}  // namespace PelmoraColyseus
