#pragma once

namespace server {

struct Services;

// Matchmaking, the rooms' sockets, and the operator's commands on rooms.
void AddRooms(Services& services);

}  // namespace server
