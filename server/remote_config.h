#pragma once

#include "server/base/json.h"

namespace server {

class Database;
struct Services;

inline constexpr const char* kRemoteConfigNode = "Private/RemoteConfig";

// An object of texts.
Json RemoteConfig(const Database& database);

void AddRemoteConfig(Services& services);

}  // namespace server
