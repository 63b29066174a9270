#include "server/database/snapshot_table.h"

#include <algorithm>
#include <map>
#include <set>

#include "server/base/text.h"
#include "server/database/snapshot.h"
#include "server/database/tree.h"

namespace server {
namespace {

std::string Below(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "/" + key;
}

// Rows only ever lie below objects, so their keys are an object's, priorities included.
const Json& NodeAt(const Json& root, const std::string& path) {
  const Json* node = &root;
  for (const std::string& key : Split(path, '/')) node = &Child(*node, key);
  return *node;
}

std::string ParentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == path.npos ? std::string() : path.substr(0, slash);
}

size_t DepthOf(const std::string& path) {
  return path.empty() ? 0 : 1 + std::count(path.begin(), path.end(), '/');
}

}  // namespace

void SnapshotTable::Update(const Json& root, const std::vector<std::string>& written,
                           const std::vector<std::string>& removed,
                           const std::set<std::string>& later, const Later& comesBackLater) {
  // Rows whose member was removed, rows to write again whole, and members added below a row.
  std::set<std::string> gone;
  std::set<std::string> stale;
  std::map<std::string, std::set<std::string>> added;
  bool everything = false;
  Found found;
  const auto note = [&](const std::string& path, bool wasRemoved) {
    const std::vector<std::string> keys = Split(path, '/');
    const std::optional<Row> holder = Holder(keys, found);
    if (!holder || keys.empty()) {
      everything = true;
    } else if (holder->depth == keys.size() && wasRemoved) {
      gone.insert(holder->path);
      added[ParentOf(holder->path)].insert(keys.back());
    } else if (holder->header && holder->depth < keys.size()) {
      added[holder->path].insert(keys[holder->depth]);
    } else {
      stale.insert(holder->path);
    }
  };
  for (const std::string& path : removed) note(path, true);
  for (const std::string& path : written) note(path, false);
  if (everything) return WriteAll(root);

  for (const std::string& path : gone) {
    Remove(path);
    RemoveBelow(path);
  }
  // Shallow ones first, as writing a row again writes what lies below it.
  std::vector<std::string> byDepth(stale.begin(), stale.end());
  std::ranges::stable_sort(byDepth, {}, DepthOf);
  for (const std::string& path : byDepth) Rewrite(root, path, comesBackLater);
  for (const auto& [path, keys] : added) {
    AppendMembers(root, path, std::vector<std::string>(keys.begin(), keys.end()), later,
                  comesBackLater);
  }
}

void SnapshotTable::WriteAll(const Json& root) {
  sql_.Run("DELETE FROM snapshot");
  for (const SnapshotRow& row : SnapshotOf(root)) {
    sql_.Run("INSERT INTO snapshot (path, value) VALUES (?, ?)", {row.path, row.value});
  }
}

std::optional<SnapshotTable::Row> SnapshotTable::RowAt(const std::string& path) {
  const auto found = sql_.Run("SELECT value = '' FROM snapshot WHERE path = ?", {path});
  if (found.empty()) return std::nullopt;
  return Row{path, found[0][0] == "1"};
}

std::optional<SnapshotTable::Row> SnapshotTable::Holder(const std::vector<std::string>& keys,
                                                        Found& found) {
  const auto rowAt = [&](const std::string& path) {
    const auto known = found.find(path);
    return known != found.end() ? known->second : found.emplace(path, RowAt(path)).first->second;
  };
  std::optional<Row> holder = rowAt({});
  while (holder && holder->header && holder->depth < keys.size()) {
    std::optional<Row> member = rowAt(Below(holder->path, keys[holder->depth]));
    if (!member) break;
    member->depth = holder->depth + 1;
    holder = std::move(member);
  }
  return holder;
}

void SnapshotTable::Insert(const Json& node, const std::string& path) {
  for (const SnapshotRow& row : RowsOf(node, path)) {
    sql_.Run("INSERT INTO snapshot (path, value) VALUES (?, ?)", {row.path, row.value});
  }
}

namespace {

void FindLater(const Json& node, const std::string& path, const SnapshotTable::Later& later,
               std::vector<std::string>& found) {
  if (!node.is_object() || !later.below(path)) return;
  for (const auto& [key, member] : node.items()) {
    std::string below = Below(path, key);
    if (later.at(below)) {
      found.push_back(std::move(below));
    } else {
      FindLater(member, below, later, found);
    }
  }
}

// The node without the members below it that come back later, as the journal adds them again,
// unless that would leave their parent empty: a player's large node that comes and goes was
// written out whole, and then taken out again, at every fold. Null when none does.
Json WithoutLater(const Json& node, const std::string& path, const SnapshotTable::Later& later) {
  std::vector<std::string> found;
  if (later.at) FindLater(node, path, later, found);
  if (found.empty()) return nullptr;
  Json kept = node;
  const std::string below = path.empty() ? std::string() : path + "/";
  // Those of one parent go together, in one pass over its members: taken out one at a time, each
  // moved all after it, and the fold of a large write held everyone up for seconds. Deeper
  // parents go first, as a parent's members move when it is rebuilt.
  std::map<std::string, std::vector<std::string>, std::greater<>> byParent;
  for (const std::string& member : found) {
    const std::string_view within = std::string_view(member).substr(below.size());
    const size_t slash = within.rfind('/');
    byParent[std::string(slash == within.npos ? "" : within.substr(0, slash))].emplace_back(
        within.substr(slash == within.npos ? 0 : slash + 1));
  }
  for (auto& [parentPath, keys] : byParent) {
    Json* parent = &kept;
    for (const std::string& key :
         parentPath.empty() ? std::vector<std::string>() : Split(parentPath, '/')) {
      const auto at = parent->is_object() ? parent->find(key) : parent->end();
      parent = at == parent->end() ? nullptr : &at.value();
      if (!parent) break;
    }
    if (!parent || !parent->is_object()) continue;
    // The last stays rather than leave its parent empty.
    if (keys.size() >= parent->size() - parent->count(tree::kPriority)) keys.pop_back();
    if (keys.empty()) continue;
    const KeyedTextSet gone(keys.begin(), keys.end());
    Json rest = Json::object();
    for (auto& [key, value] : parent->items()) {
      if (!gone.contains(key)) rest[key] = std::move(value);
    }
    *parent = std::move(rest);
  }
  return kept;
}

}  // namespace

// In place, so that the row keeps its place among its siblings.
void SnapshotTable::Rewrite(const Json& root, const std::string& path, const Later& later) {
  const std::optional<Row> row = RowAt(path);
  if (!row) return;  // Gone with a row above it.
  const Json& node = NodeAt(root, path);
  if (row->header) RemoveBelow(path);
  if (node.is_null()) return Remove(path);
  const Json kept = WithoutLater(node, path, later);
  const std::vector<SnapshotRow> rows = RowsOf(kept.is_null() ? node : kept, path);
  sql_.Run("UPDATE snapshot SET value = ? WHERE path = ?", {rows[0].value, path});
  for (size_t member = 1; member < rows.size(); ++member) {
    sql_.Run("INSERT INTO snapshot (path, value) VALUES (?, ?)",
             {rows[member].path, rows[member].value});
  }
}

// At the end, in the order that the object holds them now.
void SnapshotTable::AppendMembers(const Json& root, const std::string& path,
                                  const std::vector<std::string>& keys,
                                  const std::set<std::string>& later, const Later& comesBackLater) {
  const std::optional<Row> row = RowAt(path);
  const Json& node = NodeAt(root, path);
  if (!row || !row->header || !node.is_object()) return;
  const auto& members = node.get_ref<const Json::object_t&>();
  std::vector<std::pair<size_t, std::string>> missing;
  for (const std::string& key : keys) {
    const auto member = members.find(key);
    if (member == members.end() || later.contains(Below(path, key)) || RowAt(Below(path, key))) {
      continue;
    }
    missing.emplace_back(member - members.begin(), key);
  }
  std::ranges::sort(missing);
  for (const auto& [position, key] : missing) {
    const Json& member = members.begin()[position].second;
    const Json kept = WithoutLater(member, Below(path, key), comesBackLater);
    Insert(kept.is_null() ? member : kept, Below(path, key));
  }
}

void SnapshotTable::Remove(const std::string& path) {
  sql_.Run("DELETE FROM snapshot WHERE path = ?", {path});
}

// By a range of the index on paths: "/" sorts just before "0".
void SnapshotTable::RemoveBelow(const std::string& path) {
  if (path.empty()) {
    sql_.Run("DELETE FROM snapshot WHERE path <> ''");
    return;
  }
  sql_.Run("DELETE FROM snapshot WHERE path >= ? AND path < ?", {path + "/", path + "0"});
}

}  // namespace server
