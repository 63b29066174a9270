#include "server/database/database.h"

#include <utility>

#include "server/database/snapshot.h"
#include "server/database/tree.h"

namespace server {
namespace {

// A snapshot is taken once the journal is this long and half the snapshot's size: what a start
// reads stays within one and a half snapshots, and each byte written is copied a bounded number
// of times however large the tree grows.
constexpr size_t kLongestJournal = 1000;

}  // namespace

Database::Database(Sql& sql) : sql_(sql) { Replay(); }

const Json& Database::At(const Path& path) const { return tree::At(root_, path); }

void Database::Set(const Path& path, Json value) {
  value = tree::Normalised(std::move(value));
  if (value == At(path)) return;
  Transact([&] {
    undo_.Before(root_, path);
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
    if (sizes_.journalRows > kLongestJournal && sizes_.journalBytes > sizes_.snapshotBytes / 2) {
      CompactJournal();
    }
    sql_.Run("COMMIT");
    undo_.Forget();
    committed_ = sizes_;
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
  sizes_ = {};
  std::vector<SnapshotRow> snapshot;
  for (Sql::Row& row : sql_.Run("SELECT path, value FROM snapshot ORDER BY id")) {
    sizes_.snapshotBytes += row[1].size();
    snapshot.push_back({std::move(row[0]), std::move(row[1])});
  }
  root_ = TreeOf(snapshot);
  const auto journal = sql_.Run("SELECT path, value FROM journal ORDER BY id");
  std::vector<const std::string*> texts;
  for (const Sql::Row& row : journal) {
    texts.push_back(&row[1]);
    sizes_.journalBytes += row[1].size();
  }
  std::vector<Json> values = ParseAll(texts);
  for (size_t i = 0; i < journal.size(); ++i) tree::Put(root_, journal[i][0], std::move(values[i]));
  sizes_.journalRows = journal.size();
  committed_ = sizes_;
}

void Database::Journal(const Path& path, const Json& value) {
  const std::string text = value.dump();
  sql_.Run("INSERT INTO journal (path, value) VALUES (?, ?)", {path.Text(), text});
  ++sizes_.journalRows;
  sizes_.journalBytes += text.size();
}

// Replaced within the transaction, so that a start finds the old snapshot or the new one whole.
void Database::CompactJournal() {
  sql_.Run("DELETE FROM snapshot");
  sql_.Run("DELETE FROM journal");
  sizes_ = {};
  for (const SnapshotRow& row : SnapshotOf(root_)) {
    sql_.Run("INSERT INTO snapshot (path, value) VALUES (?, ?)", {row.path, row.value});
    sizes_.snapshotBytes += row.value.size();
  }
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
  if (sql_.InTransaction()) sql_.Run("ROLLBACK");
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
