/*
 * Reads and rewrites locations in one JSON tree, keeping it free of empty containers and of nulls
 * other than holes in lists. A write walks down by recursion, making room for each key, and tidies
 * every parent on the way back up, so an emptied branch disappears as far as it should. Values
 * have to pass through Normalised before they are stored, because writes tidy only the path they
 * walk, not the inside of the value.
 */
#include "server/database/tree.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "server/base/refusal.h"

namespace server::tree {
namespace {

// A numeric key further than this beyond the end of a list is an id, not an index.
constexpr size_t kWidestHole = 8;
const Json kNothing;

// The number has to print back as the same text, which rules out "01", "3x", "-1", the empty key
// and numbers too large for size_t.
std::optional<size_t> AsIndex(const std::string& key) {
  size_t index = 0;
  std::from_chars(key.data(), key.data() + key.size(), index);
  return std::to_string(index) == key ? std::optional(index) : std::nullopt;
}

const Json& ChildAt(const Json& parent, const std::string& key) {
  if (!parent.is_array()) return Child(parent, key);
  const auto index = AsIndex(key);
  return index && *index < parent.size() ? parent[*index] : kNothing;
}

// Only trailing nulls go, since erasing an inner one would shift the items after it: [null, 5,
// null] becomes [null, 5], and [null, null] becomes null. An object left with only its priority
// counts as empty.
void Prune(Json& node) {
  if (node.is_array()) {
    while (!node.empty() && node.back().is_null()) node.erase(node.size() - 1);
  }
  const bool onlyPriority = node.size() == 1 && node.contains(kPriority);
  if (node.is_structured() && (node.empty() || onlyPriority)) node = nullptr;
}

// Makes room for a child. Lists are also written item by item, from nothing, so an index under an
// absent parent starts an array; a key that is no index turns an array into an object.
Json& Slot(Json& parent, const std::string& key) {
  if (!parent.is_structured()) parent = Json::array();
  if (parent.is_array()) {
    const auto index = AsIndex(key);
    // With 3 items, key "11" still fits (3 + 8) and the gap is filled with nulls; "12" turns the
    // list into an object keyed by the old indexes, without its holes.
    if (index && *index <= parent.size() + kWidestHole) return parent[*index];
    Json members = Json::object();
    for (const auto& item : parent.items()) {
      if (!item.value().is_null()) members[item.key()] = std::move(item.value());
    }
    parent = std::move(members);
  }
  return parent[key];
}

void PutBelow(Json& node, const Path& path, size_t depth, Json value) {
  if (depth == path.Depth()) {
    node = std::move(value);
    return;
  }
  Json& child = Slot(node, path[depth]);
  PutBelow(child, path, depth + 1, std::move(value));
  // The child was already pruned by the deeper call, so null here means that nothing is left of
  // it. In an array it stays as a hole, and Prune drops it only at the end of the list.
  if (child.is_null() && node.is_object()) node.erase(path[depth]);
  Prune(node);
}

void RemoveBelow(Json& node, const Path& path, size_t depth, const std::vector<bool>& dropped) {
  if (depth == path.Depth()) {
    // The location must hold an object, and `dropped` a mark for each of its members. The
    // survivors move into a new container in their old order, instead of being erased one by one.
    auto& members = node.get_ref<Json::object_t&>();
    Json::object_t kept;
    kept.reserve(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
      auto& member = members.begin()[i];
      if (!dropped[i]) kept.emplace(member.first, std::move(member.second));
    }
    node = std::move(kept);
  } else {
    Json& child = Slot(node, path[depth]);
    RemoveBelow(child, path, depth + 1, dropped);
    if (child.is_null() && node.is_object()) node.erase(path[depth]);
  }
  Prune(node);
}

void Normalise(Json& value) {
  if (!value.is_structured()) return;
  // Children go first, so that one which becomes empty is already null when its parent decides
  // what to keep: {"a": {"b": null}} ends as null.
  for (Json& child : value) Normalise(child);
  if (value.is_object()) {
    Json::object_t kept;
    kept.reserve(value.size());
    for (auto& [key, child] : value.get_ref<Json::object_t&>()) {
      if (key != kPriority) {
        // Checked before nulls are dropped, so an invalid key is refused even when its value is
        // null.
        Path::RequireValidKey(key);
      } else if (!child.is_number()) {
        throw Refusal(kBadRequest, "a priority must be a number");
      }
      if (!child.is_null()) kept.emplace(key, std::move(child));
    }
    value = std::move(kept);
  }
  Prune(value);
}

bool HoldsPriorities(const Json& value) {
  if (!value.is_structured()) return false;
  if (value.is_object() && value.contains(kPriority)) return true;
  return std::ranges::any_of(value, [](const Json& child) { return HoldsPriorities(child); });
}

// Needs no pruning afterwards: a normalised object never holds a priority alone, so taking it out
// leaves no empty object.
void StripPriorities(Json& value) {
  if (!value.is_structured()) return;
  if (value.is_object()) value.erase(kPriority);
  for (Json& child : value) StripPriorities(child);
}

}  // namespace

Json Normalised(Json value) {
  Normalise(value);
  return value;
}

const Json& At(const Json& root, const Path& path) {
  const Json* node = &root;
  for (size_t depth = 0; depth < path.Depth(); ++depth) node = &ChildAt(*node, path[depth]);
  return *node;
}

void Put(Json& root, const Path& path, Json value) {
  // Without this, removing something absent would still run Slot along the path, which replaces a
  // scalar on the way with a list.
  if (value.is_null() && At(root, path).is_null()) return;
  PutBelow(root, path, 0, std::move(value));
}

void RemoveMembers(Json& root, const Path& parent, const std::vector<bool>& dropped) {
  RemoveBelow(root, parent, 0, dropped);
}

// Goes down without Slot and prunes nothing, so it relies on the parent being there, on array keys
// along the way being true indexes, and on no value being null.
void PutMembers(Json& root, const Path& parent, std::vector<std::pair<std::string, Json>> members) {
  Json* node = &root;
  for (size_t depth = 0; depth < parent.Depth(); ++depth) {
    const std::string& key = parent[depth];
    node = &(node->is_array() ? (*node)[*AsIndex(key)] : (*node)[key]);
  }
  for (auto& [key, value] : members) (*node)[key] = std::move(value);
}

Json Visible(Json value) {
  StripPriorities(value);
  return value;
}

std::string VisibleText(const Json& value) {
  return HoldsPriorities(value) ? Visible(value).dump() : value.dump();
}

}  // namespace server::tree
