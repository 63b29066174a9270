#include "server/database/database.h"

#include <utility>

#include "server/database/tree.h"

namespace server {
namespace {

// Bounds what a start has to replay.
constexpr size_t kLongestJournal = 1000;

}  // namespace

Database::Database(Sql& sql) : sql_(sql) { Replay(); }

const Json& Database::At(const Path& path) const { return tree::At(root_, path); }

void Database::Set(const Path& path, Json value) {
  value = tree::Normalised(std::move(value));
  if (value == At(path)) return;
  Transact([&] {
    Journal(path, value);
    written_.push_back(path);
    tree::Put(root_, path, std::move(value));
  });
}

void Database::Transact(const std::function<void()>& work) {
  if (inTransaction_) return work();
  sql_.Run("BEGIN");
  inTransaction_ = true;
  try {
    work();
    RunTriggers();
    if (journalLength_ > kLongestJournal) CompactJournal();
    sql_.Run("COMMIT");
  } catch (...) {
    RollBack();
    throw;
  }
  inTransaction_ = false;
  Publish(std::exchange(written_, {}));
}

Database::Listening Database::Listen(const Path& path, Observer listener) {
  auto listening = std::make_shared<Listener>(Listener{path, std::move(listener)});
  std::erase_if(listeners_, [](const auto& other) { return other.expired(); });
  listeners_.push_back(listening);
  return listening;
}

void Database::Replay() {
  const auto rows = sql_.Run("SELECT path, value FROM journal ORDER BY id");
  root_ = nullptr;
  for (const Sql::Row& row : rows) tree::Put(root_, row[0], Json::parse(row[1]));
  journalLength_ = rows.size();
}

void Database::Journal(const Path& path, const Json& value) {
  sql_.Run("INSERT INTO journal (path, value) VALUES (?, ?)", {path.Text(), value.dump()});
  ++journalLength_;
}

void Database::CompactJournal() {
  sql_.Run("DELETE FROM journal");
  journalLength_ = 0;
  Journal({}, root_);
}

void Database::RunTriggers() {
  // By index and by copy, because triggers add to the list.
  for (size_t i = 0; i < written_.size(); ++i) {
    const Path path = written_[i];
    for (const Observer& trigger : triggers_) trigger(path);
  }
}

// Requests are checked before they write, so one that fails halfway is rare: the tree is simply
// read again instead of keeping what it takes to undo each write.
void Database::RollBack() {
  inTransaction_ = false;
  const bool treeChanged = !std::exchange(written_, {}).empty();
  if (sql_.InTransaction()) sql_.Run("ROLLBACK");
  if (treeChanged) Replay();
}

void Database::Publish(const std::vector<Path>& written) {
  if (written.empty()) return;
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
