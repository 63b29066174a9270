#pragma once

#include <vector>

#include "server/base/json.h"
#include "server/database/path.h"

namespace server {

// What the writes of a transaction replaced in the tree, so that one that fails is taken back
// where it happened instead of by reading the whole database again. Each write is taken back
// exactly: members that it removed return to their places, and parents that it emptied return
// with their priorities.
class TreeUndo {
 public:
  // Call before each write to `path`, while `root` is as it was.
  void Before(const Json& root, const Path& path);
  // Takes back every write since the last `Forget`, latest first.
  void Restore(Json& root);
  void Forget() { steps_.clear(); }

 private:
  struct Step {
    Path path;
    // How many of its keys led to something; all of them when the location was written over.
    size_t reached = 0;
    // The location's value, or the scalar or list that the write turned into a parent.
    Json old;
    bool converted = false;
    size_t size = 0;  // Of the list or object that the write added to.
    // Each parent on the way, empty but for its priority, and where the way left it.
    std::vector<Json> shells;
    std::vector<size_t> positions;
  };

  static void TakeBackAddition(Json& root, const Step& step);
  static void TakeBackReplacement(Json& root, const Step& step);

  std::vector<Step> steps_;
};

}  // namespace server
