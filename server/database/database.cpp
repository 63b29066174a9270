#include "server/database/database.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <utility>

#include "server/base/keyed_hash.h"
#include "server/database/snapshot.h"
#include "server/database/tree.h"

namespace server {
namespace {

// Past half as many writes as this the oldest are folded into the snapshot a few at a time, after
// each transaction: twice what it wrote, so that the journal shrinks whatever the writes, but
// never more than a step. What a large transaction or a few large values leave beyond half of
// either bound is folded in such steps between requests; folding it whole at once held everyone
// up for over half a second. That bounds what a start reads besides the snapshot. Folding writes
// again only the rows that the writes touched, each at most 16 KiB (64 KiB of small members) and
// most of them a player's, so a step costs about a millisecond.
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

// Whether `path` lies at or below the parent of `child`.
bool BelowParentOf(const Path& path, const Path& child) {
  if (path.Depth() + 1 < child.Depth()) return false;
  for (size_t key = 0; key + 1 < child.Depth(); ++key) {
    if (path[key] != child[key]) return false;
  }
  return true;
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

// Copying the object once costs less than a step for each member, unless they are few of many.
bool Database::UndoneWhole(size_t members, const Json& object) {
  return members >= 64 && members * 8 >= object.size();
}

void Database::SetMembers(const Path& parent, std::vector<std::pair<Path, Json>> children) {
  const auto keyOf = [](const std::pair<Path, Json>& child) -> const std::string& {
    return child.first[child.first.Depth() - 1];
  };
  for (auto& [path, value] : children) value = tree::Normalised(std::move(value));
  const Json& node = At(parent);
  const bool plain = std::ranges::none_of(children, [&](const auto& child) {
    return keyOf(child) == tree::kPriority || child.second.is_null();
  });
  const auto oneByOne = [&] {
    for (auto& [path, value] : children) Set(path, std::move(value));
  };
  // A key named twice is written as often, one write each.
  if (parent.Depth() == 0 || !plain || children.size() < 64) return oneByOne();
  std::vector<std::string_view> keys;
  keys.reserve(children.size());
  for (const auto& child : children) keys.push_back(keyOf(child));
  if (std::ranges::any_of(Repeated(keys), std::identity())) return oneByOne();
  if (node.is_null()) {
    // They make the object, unless a key that is an index makes a list of them.
    const auto index = [&](const auto& child) {
      return keyOf(child).find_first_not_of("0123456789") == std::string::npos;
    };
    if (std::ranges::any_of(children, index)) return oneByOne();
    Json made = Json::object();
    for (auto& child : children) made[keyOf(child)] = std::move(child.second);
    return Transact([&] {
      undo_.Before(root_, parent);
      Journal(parent, made);
      for (auto& child : children) written_.push_back(std::move(child.first));
      Put(parent, std::move(made));
    });
  }
  if (!node.is_object() || !UndoneWhole(children.size(), node)) return oneByOne();
  const auto& object = node.get_ref<const Json::object_t&>();
  std::vector<std::pair<Path, Json>*> changed;
  for (auto& child : children) {
    const auto found = object.find(keyOf(child));
    if (found == object.end() || found->second != child.second) changed.push_back(&child);
  }
  if (changed.empty()) return;
  Transact([&] {
    undo_.Before(root_, parent);
    std::vector<std::pair<std::string, Json>> members;
    members.reserve(changed.size());
    const size_t addedBefore = added_.size();
    for (auto* child : changed) {
      Journal(child->first, child->second, true);
      const std::string& key = keyOf(*child);
      if (object.find(key) == object.end()) {
        added_.push_back({journalRow_, child->first.Text()});
        ++addedPaths_[added_.back().path];
      }
      members.emplace_back(key, std::move(child->second));
      written_.push_back(std::move(child->first));
    }
    // All of them below the one parent.
    if (added_.size() > addedBefore) {
      CountAddedBelow(added_.back().path, std::ptrdiff_t(added_.size() - addedBefore));
    }
    sizes_.additions = added_.size();
    tree::PutMembers(root_, parent, std::move(members));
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
  // Taking out every member takes out the object, as one write of the journal, for the snapshot
  // to drop its rows by one range; each member is still heard of as written.
  if (places.size() + members.count(tree::kPriority) == members.size()) {
    std::vector<Path> paths;
    for (const size_t place : places) paths.push_back(parent / members.begin()[place].first);
    return Transact([&] {
      undo_.Before(root_, parent);
      Journal(parent, nullptr);
      Put(parent, nullptr);
      written_.insert(written_.end(), std::make_move_iterator(paths.begin()),
                      std::make_move_iterator(paths.end()));
    });
  }
  // Latest first, so that each taken back in turn finds those before it where they were.
  std::ranges::sort(places, std::greater());
  Transact([&] {
    const bool whole = UndoneWhole(places.size(), node);
    if (whole) undo_.Before(root_, parent);
    for (const size_t place : places) {
      Path path = parent / members.begin()[place].first;
      if (!whole) undo_.Before(root_, path);
      Journal(path, nullptr, true);
      removed_.push_back({journalRow_, path.Text()});
      written_.push_back(std::move(path));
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
    WriteJournal();
    sql_.Run("COMMIT");
    undo_.Forget();
    committed_ = sizes_;
  } catch (...) {
    RollBack();
    throw;
  }
  inTransaction_ = false;
  Publish(std::exchange(written_, {}));
  for (const auto& action : std::exchange(afterCommit_, {})) action();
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
  // A journal written before writes of many children took one row has none of them.
  if (sql_.One("SELECT count(*) FROM pragma_table_info('journal') WHERE name = 'children'") ==
      "0") {
    sql_.Run("ALTER TABLE journal ADD COLUMN children INTEGER NOT NULL DEFAULT 0");
  }
  root_ = ReadSnapshot(sql_);
  const auto journal = sql_.Run("SELECT path, value, id, children FROM journal ORDER BY id");
  std::vector<const std::string*> texts;
  rowBytes_.clear();
  for (const Sql::Row& row : journal) {
    texts.push_back(&row[1]);
    sizes_.bytes += row[1].size();
    rowBytes_.push_back(row[1].size());
  }
  std::vector<Json> values = ParseAll(texts);
  for (size_t i = 0; i < journal.size(); ++i) {
    journalRow_ = std::stoll(journal[i][2]);
    nextRow_ = journalRow_ + 1;
    if (journal[i][3] == "0") {
      Put(journal[i][0], std::move(values[i]));
      continue;
    }
    const Path parent = journal[i][0];
    for (auto& child : values[i].items()) Put(parent / child.key(), std::move(child.value()));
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
    CountAddedBelow(added_.back().path, 1);
    sizes_.additions = added_.size();
  }
  if (!removes || before < 0) return;
  const int after = Reach(root_, path);
  if (after < before) {
    removed_.push_back({journalRow_, Prefix(path, after + 1)});
    sizes_.removals = removed_.size();
  }
}

// A write of many members that joins its siblings to the last row, which holds children of the
// same parent or writes one of them, unless it writes a child there again: a start puts the
// children in the order that the row first names them. Other writes take a row each, so that
// the journal's rows are folded as they always were.
void Database::Journal(const Path& path, const Json& value, bool withSiblings) {
  if (withSiblings && !pending_.empty() && path.Depth() > 0) {
    Pending& last = pending_.back();
    const std::string& key = path[path.Depth() - 1];
    const bool sibling = last.children ? last.path.Depth() + 1 == path.Depth() &&
                                             last.path.Covers(path) && !last.value.contains(key)
                                       : last.path.IsSiblingOf(path) && last.path != path;
    if (sibling) {
      if (!last.children) {
        Json children = Json::object();
        children[last.path[last.path.Depth() - 1]] = std::move(last.value);
        last = {last.id, path.Parent(), true, std::move(children)};
      }
      last.value[key] = value;
      journalRow_ = last.id;
      return;
    }
  }
  pending_.push_back({nextRow_++, path, false, value});
  journalRow_ = pending_.back().id;
  ++sizes_.rows;
}

void Database::WriteJournal() {
  for (const Pending& row : pending_) {
    const std::string text = row.value.dump();
    sql_.Run("INSERT INTO journal (id, path, value, children) VALUES (?, ?, ?, ?)",
             {row.id, row.path.Text(), text, std::int64_t{row.children}});
    sizes_.bytes += text.size();
    rowBytes_.push_back(text.size());
  }
  pending_.clear();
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
    for (const size_t size : rowBytes_) {
      if (folded.rows == rows || (folded.rows > 0 && folded.bytes > bytes)) break;
      ++folded.rows;
      folded.bytes += size;
    }
    std::int64_t last = 0;
    for (Sql::Row& row : sql_.Run("SELECT id, path, children, CASE WHEN children THEN value END "
                                  "FROM journal ORDER BY id LIMIT ?",
                                  {static_cast<std::int64_t>(folded.rows)})) {
      last = std::stoll(row[0]);
      if (row[2] == "0") {
        written.push_back(std::move(row[1]));
        continue;
      }
      const std::string below = row[1].empty() ? std::string() : row[1] + "/";
      const std::vector<Json> children = ParseAll({&row[3]});
      for (const auto& child : children[0].items()) written.push_back(below + child.key());
    }
    for (const Change& removal : removed_) {
      if (removal.row > last) break;
      removed.push_back(removal.path);
    }
    // Members that came back after the folded writes are in their parents after others that the
    // snapshot lacks yet: they wait for the writes that brought them back. Only the locations on
    // the way to what is folded are asked about.
    KeyedTextMap<size_t> folding;
    for (const Change& addition : added_) {
      if (addition.row > last) break;
      ++additions;
      ++folding[addition.path];
    }
    const auto comesBackLater = [&](const std::string& path) {
      const auto all = addedPaths_.find(path);
      const auto folded = folding.find(path);
      return all != addedPaths_.end() &&
             all->second > (folded == folding.end() ? 0 : folded->second);
    };
    const auto someBelow = [this](const std::string& path) {
      return path.empty() ? !added_.empty() : addedBelow_.contains(path);
    };
    const SnapshotTable::Later later{.at = comesBackLater, .below = someBelow};
    std::set<std::string> leftOut;
    const auto comeBackLater = [&](const std::string& path) {
      for (size_t end = path.find('/');; end = path.find('/', end + 1)) {
        std::string prefix = path.substr(0, end);
        if (comesBackLater(prefix)) leftOut.insert(std::move(prefix));
        if (end == std::string::npos) break;
      }
    };
    for (const std::string& path : written) comeBackLater(path);
    for (const std::string& path : removed) comeBackLater(path);
    std::ranges::sort(written);
    written.erase(std::unique(written.begin(), written.end()), written.end());
    snapshot_.Update(root_, written, removed, leftOut, later);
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
  rowBytes_.erase(rowBytes_.begin(), rowBytes_.begin() + std::ptrdiff_t(folded.rows));
  sizes_.rows -= folded.rows;
  sizes_.bytes -= std::min(sizes_.bytes, folded.bytes);
  sizes_.removals = removed_.size();
  committed_ = sizes_;
  return folded.rows > 0;
}

void Database::ForgetAdditions(size_t from, size_t to) {
  // Those of one parent come together, as a write of many members adds them: they are counted
  // off the locations above them once.
  const auto parentOf = [](std::string_view path) { return path.substr(0, path.rfind('/')); };
  size_t run = from;
  for (size_t i = from; i < to; ++i) {
    const auto counted = addedPaths_.find(added_[i].path);
    if (--counted->second == 0) addedPaths_.erase(counted);
    if (i + 1 == to || parentOf(added_[i + 1].path) != parentOf(added_[run].path)) {
      CountAddedBelow(added_[run].path, -std::ptrdiff_t(i + 1 - run));
      run = i + 1;
    }
  }
}

void Database::CountAddedBelow(std::string_view path, std::ptrdiff_t count) {
  for (size_t end = path.find('/'); end != path.npos; end = path.find('/', end + 1)) {
    const std::string above(path.substr(0, end));
    size_t& below = addedBelow_[above];
    below += count;
    if (below == 0) addedBelow_.erase(above);
  }
}

void Database::RunTriggers() {
  // Taken out while the triggers see it, because they add to the list; what they add is the next
  // round's, and the round goes back before it.
  for (size_t seen = 0; seen < written_.size();) {
    std::vector<Path> round(std::make_move_iterator(written_.begin() + std::ptrdiff_t(seen)),
                            std::make_move_iterator(written_.end()));
    written_.resize(seen);
    for (const Trigger& trigger : triggers_) trigger(round);
    written_.insert(written_.begin() + std::ptrdiff_t(seen), std::make_move_iterator(round.begin()),
                    std::make_move_iterator(round.end()));
    seen += round.size();
  }
}

// Reading the whole tree again would stall every client for as long as a start takes.
void Database::AfterCommit(std::function<void()> action) {
  if (!inTransaction_) return action();
  afterCommit_.push_back(std::move(action));
}

void Database::RollBack() {
  inTransaction_ = false;
  written_.clear();
  afterCommit_.clear();
  pending_.clear();
  undo_.Restore(root_);
  sizes_ = committed_;
  rowBytes_.resize(committed_.rows);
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
  // Runs of children of one parent, as a write of many members leaves them: each listener looks
  // at a run once, unless it listens below the run's parent.
  struct Run {
    size_t first, count;
  };
  std::vector<Run> runs;
  for (size_t i = 0; i < written.size(); ++i) {
    if (!runs.empty() && written[i].IsSiblingOf(written[runs.back().first])) {
      ++runs.back().count;
    } else {
      runs.push_back({i, 1});
    }
  }
  // A copy, because a listener may end itself or start another.
  for (const auto& held : std::vector(listeners_)) {
    const auto listener = held.lock();
    if (!listener) continue;
    const Path& at = listener->path;
    const Path* news = nullptr;
    size_t heard = 0;
    for (const Run& run : runs) {
      const Path& first = written[run.first];
      if (at.Depth() < first.Depth()) {
        // Either every child of the run lies below the listener, or none.
        if (at.Covers(first)) {
          news = &first;
          heard += run.count;
        }
        continue;
      }
      // Only the child on the way to the listener, if its parent is.
      if (first.Depth() > 0 && !BelowParentOf(at, first)) continue;
      for (size_t i = run.first; i < run.first + run.count; ++i) {
        if (written[i].Covers(at)) {
          news = &written[i];
          ++heard;
        }
      }
    }
    if (heard > 1) news = &at;
    if (news) listener->observer(*news);
  }
}

}  // namespace server
