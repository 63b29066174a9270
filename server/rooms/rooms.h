#pragma once

#include <memory>

namespace server {

struct Services;
class Lobby;

// Matchmaking, the rooms' sockets, and the operator's commands on rooms.
std::shared_ptr<Lobby> AddRooms(Services& services);

}  // namespace server
