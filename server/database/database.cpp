#include "server/database/database.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include "server/database/snapshot.h"
#include "server/database/tree.h"

namespace server {
namespace {

// Past half as many writes as this the oldest are folded into the snapshot a few at a time, after
// each transaction: twice what it wrote, so that the journal shrinks whatever the writes, but
// never more than a step. What a large transaction or a few large values leave beyond half of
// either bound is folded in such steps between requests; folding it whole at once held everyone
// up for over half a second. That bounds what a start reads besides the snapshot. Folding writes
// again only the rows that the writes touched, each at most 64 KiB and most of them a player's,
// so a step costs a few milliseconds.
constexpr size_t kLongestJournal = 1000;
constexpr size_t kLargestJournal = 8 << 20;
constexpr size_t kFewestFolded = 32;
constexpr size_t kMostStepped = 256;
constexpr size_t kMostBytesFolded = 256 << 10;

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

void Database::RemoveMembers(const Path& parent, const std::vector<std::string>& keys) {
  const Json& node = At(parent);
  if (!node.is_object()) {
    for (const std::string& key : keys) Set(parent / key, nullptr);
    return;
  }
  const auto& members = node.get_ref<const Json::object_t&>();
  std::vector<size_t> places;
  std::vector<bool> dropped(members.size());
  for (const std::string& key : keys) {
    const size_t place = members.find(key) - members.begin();
    if (place == members.size() || dropped[place]) continue;
    dropped[place] = true;
    places.push_back(place);
  }
  if (places.empty()) return;
  // Latest first, so that each taken back in turn finds those before it where they were.
  std::ranges::sort(places, std::greater());
  Transact([&] {
    for (const size_t place : places) {
      const Path path = parent / members.begin()[place].first;
      undo_.Before(root_, path);
      Journal(path, nullptr);
      removed_.push_back({journalRow_, path.Text()});
      written_.push_back(path);
    }
    tree::RemoveMembers(root_, parent, dropped);
    // Had they gone one by one, the last would have taken the parents it left empty with it.
    const int after = Reach(root_, written_.back());
    if (after < int(parent.Depth())) removed_.back().path = Prefix(written_.back(), after + 1);
    sizes_.removals = removed_.size();
  });
}

void Database::Transact(const std::function<void()>& work) {
  if (inTransaction_) return work();
  sql_.Run("BEGIN");
  inTransaction_ = true;
  const size_t before = sizes_.rows;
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
  const size_t added = sizes_.rows - before;
  if (sizes_.rows > kLongestJournal / 2) {
    Fold(std::clamp(2 * added, kFewestFolded, kMostStepped), kMostBytesFolded);
  }
  if (!stepping_ && (sizes_.rows > kLongestJournal || sizes_.bytes > kLargestJournal)) {
    stepping_ = true;
    FoldSteps();
  }
}

bool Database::Overgrown() const {
  return sizes_.rows > kLongestJournal / 2 || sizes_.bytes > kLargestJournal / 2;
}

void Database::FoldSteps() {
  if (!soon_) {
    constexpr size_t kAll = std::numeric_limits<size_t>::max();
    Fold(kAll, kAll);
    stepping_ = false;
    return;
  }
  nextStep_ = soon_([this] {
    stepping_ = Overgrown() && Fold(kMostStepped, kMostBytesFolded) && Overgrown();
    if (stepping_) FoldSteps();
  });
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
  const auto journal = sql_.Run("SELECT path, value, id FROM journal ORDER BY id");
  std::vector<const std::string*> texts;
  for (const Sql::Row& row : journal) {
    texts.push_back(&row[1]);
    sizes_.bytes += row[1].size();
  }
  std::vector<Json> values = ParseAll(texts);
  for (size_t i = 0; i < journal.size(); ++i) {
    journalRow_ = std::stoll(journal[i][2]);
    Put(journal[i][0], std::move(values[i]));
  }
  sizes_.rows = journal.size();
  committed_ = sizes_;
}

// Notes a member that the write removes: should it come back, it comes back last in its parent,
// and the snapshot must move it there. Notes one that it adds too, which a snapshot taken before
// the write is folded must leave to it.
void Database::Put(const Path& path, Json value) {
  const int before = Reach(root_, path);
  const bool removes = value.is_null();
  tree::Put(root_, path, std::move(value));
  if (!removes && before < int(path.Depth())) {
    added_.push_back({journalRow_, Prefix(path, before + 1)});
    ++addedPaths_[added_.back().path];
    sizes_.additions = added_.size();
  }
  if (!removes || before < 0) return;
  const int after = Reach(root_, path);
  if (after < before) {
    removed_.push_back({journalRow_, Prefix(path, after + 1)});
    sizes_.removals = removed_.size();
  }
}

void Database::Journal(const Path& path, const Json& value) {
  const std::string text = value.dump();
  journalRow_ = std::stoll(sql_.One("INSERT INTO journal (path, value) VALUES (?, ?) RETURNING id",
                                    {path.Text(), text}));
  ++sizes_.rows;
  sizes_.bytes += text.size();
}

// The oldest writes, up to `rows` of them and past `bytes` by one at most, into the snapshot: the
// rows that hold what they wrote take what the tree holds there now. A later write to the same
// place stays in the journal, and a start puts it again where the snapshot already has it, which
// changes nothing.
//
// In a transaction of its own once the writes are committed and heard, so that a start finds the
// old snapshot and journal or the new ones whole. Should it fail, the journal is still there and
// the next write tries again.
bool Database::Fold(size_t rows, size_t bytes) {
  std::vector<std::string> written;
  std::vector<std::string> removed;
  Journaled folded;
  size_t additions = 0;
  try {
    sql_.Run("BEGIN");
    std::int64_t last = 0;
    for (Sql::Row& row :
         sql_.Run("SELECT id, path, length(CAST(value AS BLOB)) FROM journal ORDER BY id LIMIT ?",
                  {static_cast<std::int64_t>(std::min<size_t>(rows, INT64_MAX))})) {
      if (folded.rows > 0 && folded.bytes > bytes) break;
      last = std::stoll(row[0]);
      written.push_back(std::move(row[1]));
      ++folded.rows;
      folded.bytes += std::stoull(row[2]);
    }
    for (const Change& removal : removed_) {
      if (removal.row > last) break;
      removed.push_back(removal.path);
    }
    // Members that came back after the folded writes are in their parents after others that the
    // snapshot lacks yet: they wait for the writes that brought them back. Only the locations on
    // the way to what is folded are asked about.
    std::unordered_map<std::string, size_t> folding;
    for (const Change& addition : added_) {
      if (addition.row > last) break;
      ++additions;
      ++folding[addition.path];
    }
    std::set<std::string> later;
    const auto comeBackLater = [&](const std::string& path) {
      for (size_t end = path.find('/');; end = path.find('/', end + 1)) {
        const std::string prefix = path.substr(0, end);
        const auto all = addedPaths_.find(prefix);
        const auto folded = folding.find(prefix);
        if (all != addedPaths_.end() &&
            all->second > (folded == folding.end() ? 0 : folded->second))
          later.insert(prefix);
        if (end == std::string::npos) break;
      }
    };
    for (const std::string& path : written) comeBackLater(path);
    for (const std::string& path : removed) comeBackLater(path);
    std::ranges::sort(written);
    written.erase(std::unique(written.begin(), written.end()), written.end());
    snapshot_.Update(root_, written, removed, later);
    sql_.Run("DELETE FROM journal WHERE id <= ?", {last});
    sql_.Run("COMMIT");
  } catch (const std::exception&) {
    if (sql_.InTransaction()) sql_.Run("ROLLBACK");
    return false;
  }
  removed_.erase(removed_.begin(), removed_.begin() + removed.size());
  ForgetAdditions(0, additions);
  added_.erase(added_.begin(), added_.begin() + additions);
  sizes_.additions = added_.size();
  sizes_.rows -= folded.rows;
  sizes_.bytes -= std::min(sizes_.bytes, folded.bytes);
  sizes_.removals = removed_.size();
  committed_ = sizes_;
  return folded.rows > 0;
}

void Database::ForgetAdditions(size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    const auto counted = addedPaths_.find(added_[i].path);
    if (--counted->second == 0) addedPaths_.erase(counted);
  }
}

void Database::RunTriggers() {
  // By copy, because triggers add to the list; what they add is the next round's.
  for (size_t seen = 0; seen < written_.size();) {
    const std::vector<Path> round(written_.begin() + seen, written_.end());
    seen = written_.size();
    for (const Trigger& trigger : triggers_) trigger(round);
  }
}

// Reading the whole tree again would stall every client for as long as a start takes.
void Database::RollBack() {
  inTransaction_ = false;
  written_.clear();
  undo_.Restore(root_);
  sizes_ = committed_;
  removed_.resize(committed_.removals);
  ForgetAdditions(committed_.additions, added_.size());
  added_.resize(committed_.additions);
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
