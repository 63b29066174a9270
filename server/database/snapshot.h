#pragma once

#include <string>
#include <vector>

#include "server/base/json.h"
#include "server/base/sql.h"

namespace server {

// The tree as rows that can be read in parallel: a large object is a row with an empty value
// followed by a row for each member, anything else one row of JSON text. In their order the rows
// give the tree back with every object's members in their order. A path is the keys joined by "/".
struct SnapshotRow {
  std::string path;
  std::string value;
};
std::vector<SnapshotRow> SnapshotOf(const Json& root);
// The rows of a value that lies at `path`, itself first.
std::vector<SnapshotRow> RowsOf(const Json& node, const std::string& path);

// The tree from the stored rows, in their order. They are parsed on several threads while the
// rest are still being read.
Json ReadSnapshot(Sql& sql);

// Reads each text on several threads at once. Throws if one is not JSON.
std::vector<Json> ParseAll(const std::vector<const std::string*>& texts);

}  // namespace server
