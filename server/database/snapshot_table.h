#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/base/json.h"
#include "server/base/keyed_hash.h"
#include "server/base/sql.h"

namespace server {

// The stored snapshot, brought up to date row by row: only the rows that hold what the journal
// wrote are written again, so that taking a snapshot costs what was written since the last one
// and not what the whole tree holds.
class SnapshotTable {
 public:
  explicit SnapshotTable(Sql& sql) : sql_(sql) {}

  // Whether the journal adds the member at a path again after what is folded, and whether it
  // may add any below a path: a node is searched for them only on the way to some.
  struct Later {
    std::function<bool(const std::string& path)> at;
    std::function<bool(const std::string& path)> below;
  };

  // Makes the rows hold `root`. `written` are the folded writes' paths; `removed` the members
  // that they removed, which move to the end of their parents if they came back. Members in
  // `later` are left out where they have no row, and those that `comesBackLater` names below a
  // node that is written out, for the journal to add. Run within a transaction.
  void Update(const Json& root, const std::vector<std::string>& written,
              const std::vector<std::string>& removed, const std::set<std::string>& later = {},
              const Later& comesBackLater = {});

  void WriteAll(const Json& root);

 private:
  struct Row {
    std::string path;
    bool header = false;
    size_t depth = 0;  // How many of the sought keys it holds.
  };

  // What `RowAt` found, while nothing is written: the writes of one fold share their parents.
  using Found = KeyedTextMap<std::optional<Row>>;

  std::optional<Row> RowAt(const std::string& path);
  // The deepest row that holds the location, or none when the table is empty.
  std::optional<Row> Holder(const std::vector<std::string>& keys, Found& found);
  void Insert(const Json& node, const std::string& path);
  void Rewrite(const Json& root, const std::string& path, const Later& later);
  void AppendMembers(const Json& root, const std::string& path,
                     const std::vector<std::string>& keys, const std::set<std::string>& later,
                     const Later& comesBackLater);
  void Remove(const std::string& path);
  void RemoveBelow(const std::string& path);

  Sql& sql_;
};

}  // namespace server
