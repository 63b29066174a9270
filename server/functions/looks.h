#pragma once

#include <cstdint>
#include <string>

#include "server/base/json.h"

namespace server {

class Database;

// Whether the player holds the catalogue's item of that index in `list` ("Bubbles",
// "FontColors", "Frames"): the item's id is in their inventory and has not run out by `now`.
// Index 0, each list's default, is everyone's.
bool HoldsLook(const Database& database, const std::string& uid, const std::string& list,
               std::int64_t index, std::int64_t now);

// Whether the player may show `avatar` where `current` was: a well-formed avatar string whose
// frame, when it names another one than `current`, is one that the player holds.
// The mini profile's avatar string, or none when what is stored is not one.
std::string ShownAvatar(const Json& miniProfile);

bool MayWearAvatar(const Database& database, const std::string& uid, const std::string& avatar,
                   const std::string& current, std::int64_t now);

}  // namespace server
