#pragma once

#include <string>

#include "server/base/json.h"

namespace server {

class Player;
struct Services;

// The catalogue's bundle of this id, or null.
Json FindBundle(const Services& services, const std::string& bundleId);

// Whether the player may buy the bundle in this period, as the record of the last purchase says.
bool IsBundleAvailable(const Services& services, const Json& bundle, const std::string& uid);

// Books the bundle's contents and closes it for the player until the period ends.
void GrantBundleTo(Services& services, Player& player, const Json& bundle);

}  // namespace server
