#pragma once

#include "server/functions/player.h"

namespace server {

// Makes the profile out of the node that a new player's client wrote. Only the looks, the name and
// the account details are taken from it: the wallet and all else that matters is the server's.
void CreateProfile(Services& services, const std::string& uid, const Json& written);

// What any player may see of another: the client's PlayerMiniProfile without the parts that depend
// on who is looking.
Json PublicProfile(const Player& player);

// The presence state, 0 when offline.
std::int64_t PresenceOf(const Player& player);

}  // namespace server
