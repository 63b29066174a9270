#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "server/base/json.h"

namespace server {

struct Services;

// The JSON files of a seed folder, by name.
std::vector<std::filesystem::path> SeedFiles(const std::filesystem::path& folder);

// Gives "GameData/State" a new stamp whenever the catalogue is edited, so that clients drop their
// cached copy.
void StampCatalogueEdits(Services& services);

// Turns every "@today+3d" or "@now-90m" within `value` into Unix milliseconds.
void ResolveDates(Json& value, std::int64_t now);

// Writes `seed/database/<Node>.json` to that top-level node and `seed/config.json` to the remote
// configuration, child by child. A text such as "@today", "@today+3d" or "@now-90m" becomes Unix
// milliseconds. A file is written again only when it has changed, or on a new day if it holds
// dates, so edits made since are kept until then.
void PlantSeeds(Services& services);

}  // namespace server
