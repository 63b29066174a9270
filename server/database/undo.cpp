#include "server/database/undo.h"

#include "server/database/tree.h"

namespace server {
namespace {

size_t IndexOf(const std::string& key) { return std::stoul(key); }

// The container as it would be left with nothing in it but its priority.
Json ShellOf(const Json& node) {
  Json shell = node.is_array() ? Json::array() : Json::object();
  if (node.is_object() && node.contains(tree::kPriority)) {
    shell[tree::kPriority] = node[tree::kPriority];
  }
  return shell;
}

// By the members' own index: the object's iterators step through them one at a time.
size_t PositionIn(const Json& parent, const std::string& key) {
  if (parent.is_array()) return IndexOf(key);
  const auto& members = parent.get_ref<const Json::object_t&>();
  return members.find(key) - members.begin();
}

// Puts `value` back under `key` where it was, unless it is there already.
Json& PutBack(Json& parent, const std::string& key, size_t position, const Json& value) {
  if (parent.is_array()) {
    Json& item = parent[IndexOf(key)];
    if (item.is_null()) item = value;
    return item;
  }
  auto& members = parent.get_ref<Json::object_t&>();
  const auto found = members.find(key);
  if (found != members.end()) return found->second;
  return members.InsertAt(position, key, Json(value));
}

}  // namespace

void TreeUndo::Before(const Json& root, const Path& path) {
  Step step{path};
  const Json* node = &root;
  while (step.reached < path.Depth() && node->is_structured() &&
         !tree::At(*node, path[step.reached]).is_null()) {
    step.shells.push_back(ShellOf(*node));
    step.positions.push_back(PositionIn(*node, path[step.reached]));
    node = &tree::At(*node, path[step.reached++]);
  }
  if (step.reached == path.Depth()) {
    step.old = *node;
  } else if (!node->is_object()) {
    step.old = *node;  // A scalar becomes a parent, and a list may become an object.
    step.converted = true;
  } else {
    step.size = node->size();
  }
  steps_.push_back(std::move(step));
}

void TreeUndo::Restore(Json& root) {
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    step->reached == step->path.Depth() ? TakeBackReplacement(root, *step)
                                        : TakeBackAddition(root, *step);
  }
  steps_.clear();
}

// The write only added below a parent that it did not otherwise change.
void TreeUndo::TakeBackAddition(Json& root, const Step& step) {
  Json* node = &root;
  for (size_t depth = 0; depth < step.reached; ++depth) {
    node = &(node->is_array() ? (*node)[IndexOf(step.path[depth])] : (*node)[step.path[depth]]);
  }
  if (step.converted) {
    *node = step.old;
  } else if (node->is_object()) {
    node->erase(step.path[step.reached]);
  }
}

// The write replaced or removed the location, and may have emptied the parents on its way.
void TreeUndo::TakeBackReplacement(Json& root, const Step& step) {
  if (step.path.Depth() == 0) {
    root = step.old;
    return;
  }
  if (root.is_null()) root = step.shells[0];
  Json* node = &root;
  for (size_t depth = 0; depth + 1 < step.path.Depth(); ++depth) {
    node = &PutBack(*node, step.path[depth], step.positions[depth], step.shells[depth + 1]);
  }
  const std::string& key = step.path[step.path.Depth() - 1];
  Json& place = PutBack(*node, key, step.positions.back(), step.old);
  place = step.old;
}

}  // namespace server
