#include "server/database/database.h"

#include <utility>

#include "server/database/snapshot.h"
#include "server/database/tree.h"

namespace server {
namespace {

// A snapshot is taken once the journal is this long, which bounds what a start reads besides it.
// Taking one writes again only the rows that the journal touched, each at most 64 KiB and most
// of them a player's, so it costs about what the journal holds.
constexpr size_t kLongestJournal = 1000;
constexpr size_t kLargestJournal = 8 << 20;

// How many of the path's keys lead to something: -1 when the tree is empty.
int Reach(const Json& root, const Path& path) {
  if (root.is_null()) return -1;
  Path reached;
  for (size_t depth = 0; depth < path.Depth(); ++depth) {
    reached = reached / path[depth];
    if (tree::At(root, reached).is_null()) return int(depth);
  }
  return int(path.Depth());
}

std::string Prefix(const Path& path, int depth) {
  Path prefix;
  for (int key = 0; key < depth; ++key) prefix = prefix / path[key];
  return prefix.Text();
}

}  // namespace

Database::Database(Sql& sql) : sql_(sql), snapshot_(sql) { Replay(); }

const Json& Database::At(const Path& path) const { return tree::At(root_, path); }

void Database::Set(const Path& path, Json value) {
  value = tree::Normalised(std::move(value));
  if (value == At(path)) return;
  Transact([&] {
    undo_.Before(root_, path);
    Journal(path, value);
    written_.push_back(path);
    Put(path, std::move(value));
  });
}

void Database::Transact(const std::function<void()>& work) {
  if (inTransaction_) return work();
  sql_.Run("BEGIN");
  inTransaction_ = true;
  try {
    work();
    RunTriggers();
    sql_.Run("COMMIT");
    undo_.Forget();
    committed_ = sizes_;
  } catch (...) {
    RollBack();
    throw;
  }
  inTransaction_ = false;
  Publish(std::exchange(written_, {}));
  if (sizes_.rows > kLongestJournal || sizes_.bytes > kLargestJournal) CompactJournal();
}

Database::Listening Database::Listen(const Path& path, Observer listener) {
  auto listening = std::make_shared<Listener>(Listener{path, std::move(listener)});
  std::erase_if(listeners_, [](const auto& other) { return other.expired(); });
  listeners_.push_back(listening);
  return listening;
}

void Database::Replay() {
  sizes_ = {};
  root_ = ReadSnapshot(sql_);
  const auto journal = sql_.Run("SELECT path, value FROM journal ORDER BY id");
  std::vector<const std::string*> texts;
  for (const Sql::Row& row : journal) {
    texts.push_back(&row[1]);
    sizes_.bytes += row[1].size();
  }
  std::vector<Json> values = ParseAll(texts);
  for (size_t i = 0; i < journal.size(); ++i) Put(journal[i][0], std::move(values[i]));
  sizes_.rows = journal.size();
  committed_ = sizes_;
}

// Notes a member that the write removes: should it come back, it comes back last in its parent,
// and the snapshot must move it there.
void Database::Put(const Path& path, Json value) {
  const int before = value.is_null() ? Reach(root_, path) : -1;
  tree::Put(root_, path, std::move(value));
  if (before < 0) return;
  const int after = Reach(root_, path);
  if (after < before) {
    removed_.push_back(Prefix(path, after + 1));
    sizes_.removals = removed_.size();
  }
}

void Database::Journal(const Path& path, const Json& value) {
  const std::string text = value.dump();
  sql_.Run("INSERT INTO journal (path, value) VALUES (?, ?)", {path.Text(), text});
  ++sizes_.rows;
  sizes_.bytes += text.size();
}

// In a transaction of its own once the writes are committed and heard, so that a start finds the
// old snapshot and journal or the new snapshot whole. Should it fail, the journal is still there
// and the next write tries again.
void Database::CompactJournal() {
  std::vector<std::string> written;
  try {
    sql_.Run("BEGIN");
    for (Sql::Row& row : sql_.Run("SELECT DISTINCT path FROM journal")) {
      written.push_back(std::move(row[0]));
    }
    snapshot_.Update(root_, written, removed_);
    sql_.Run("DELETE FROM journal");
    sql_.Run("COMMIT");
  } catch (const std::exception&) {
    if (sql_.InTransaction()) sql_.Run("ROLLBACK");
    return;
  }
  sizes_ = committed_ = {};
  removed_.clear();
}

void Database::RunTriggers() {
  // By index and by copy, because triggers add to the list.
  for (size_t i = 0; i < written_.size(); ++i) {
    const Path path = written_[i];
    for (const Observer& trigger : triggers_) trigger(path);
  }
}

// Reading the whole tree again would stall every client for as long as a start takes.
void Database::RollBack() {
  inTransaction_ = false;
  written_.clear();
  undo_.Restore(root_);
  sizes_ = committed_;
  removed_.resize(committed_.removals);
  if (sql_.InTransaction()) sql_.Run("ROLLBACK");
}

Database::Hold Database::HoldNews() {
  if (Hold held = hold_.lock()) return held;
  Hold hold(nullptr, [self = std::weak_ptr(self_)](void*) {
    if (const auto database = self.lock())
      (*database)->Publish(std::exchange((*database)->held_, {}));
  });
  hold_ = hold;
  return hold;
}

void Database::Publish(const std::vector<Path>& written) {
  if (written.empty()) return;
  if (!hold_.expired()) {
    held_.insert(held_.end(), written.begin(), written.end());
    return;
  }
  // A copy, because a listener may end itself or start another.
  for (const auto& held : std::vector(listeners_)) {
    const auto listener = held.lock();
    if (!listener) continue;
    const Path* news = nullptr;
    for (const Path& path : written) {
      if (path.Covers(listener->path) || listener->path.Covers(path)) {
        news = news ? &listener->path : &path;
      }
    }
    if (news) listener->observer(*news);
  }
}

}  // namespace server
