#pragma once

#include <filesystem>
#include <string>

#include "server/base/json.h"

namespace tools {

// What a player who has played a little leaves in the database: a profile, a private inventory
// and a record under their short id, about 1.6 KB of JSON in all.
std::string UidOf(int player);
server::Json ProfileOf(int player);
server::Json InventoryOf(int player);
server::Json RecordOf(int player);

// Writes `players` of them to the data folder's snapshot, as a server that took one would leave
// it. The folder must hold no server.sqlite yet.
void FillWithPlayers(const std::filesystem::path& dataFolder, int players);

}  // namespace tools
