#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "server/base/json.h"
#include "server/base/keyed_hash.h"
#include "server/base/sql.h"
#include "server/database/path.h"
#include "server/database/snapshot_table.h"
#include "server/database/undo.h"

namespace server {

// The realtime database: one JSON tree in memory, kept on disk as a snapshot and a journal of the
// writes since. It checks no rights; clients reach it through the Gate. What only the server may
// see lies under "Private".
class Database {
 public:
  using Observer = std::function<void(const Path& written)>;
  // Dropping it ends the listening.
  using Listening = std::shared_ptr<void>;

  explicit Database(Sql& sql);

  // The stored value, or null. The reference is good until the next write.
  const Json& At(const Path& path) const;

  // Null, {} and [] remove. Outside `Transact` it is a transaction of its own.
  void Set(const Path& path, Json value);

  // The same as setting each `parent/key` to null, one write each, but in one pass over the
  // parent's members: taking them out one at a time moved every member after each.
  void RemoveMembers(const Path& parent, const std::vector<std::string>& keys);

  // The same as setting each `parent/key` to its value, one write each, where none of the values
  // is null: into an object, many of them are put in one pass.
  // `children` are of `parent`.
  void SetMembers(const Path& parent, std::vector<std::pair<Path, Json>> children);

  // Runs `work` as one SQLite transaction: if it throws, neither the tree nor any table has
  // changed. Listeners hear of it after the commit. A nested call joins the running transaction.
  void Transact(const std::function<void()>& work);

  // Runs `action` once the running transaction has committed, and never if it rolls back; outside
  // a transaction, at once.
  void AfterCommit(std::function<void()> action);

  // The locations that the running transaction has written so far.
  const std::vector<Path>& Written() const { return written_; }

  // A trigger sees every write before the commit, and may write more: it is called with the
  // paths written since it was last called, so that a write of many members costs it one call.
  using Trigger = std::function<void(std::span<const Path> written)>;
  void AddTrigger(Trigger trigger) { triggers_.push_back(std::move(trigger)); }

  // Calls `listener` once per transaction that wrote at, above or below `path`, with the written
  // path if there was only one, else with `path`. A listener must not write.
  [[nodiscard]] Listening Listen(const Path& path, Observer listener);

  // Lets the folding of a journal past its bounds go on between requests, a step at a time: `soon`
  // calls its action once what is already waiting has run, until the pending call it returns is
  // dropped. Without it, the write that passed a bound folds the whole journal at once.
  using Soon = std::function<std::shared_ptr<void>(std::function<void()>)>;
  void FoldBetweenRequests(Soon soon) { soon_ = std::move(soon); }

  // While a hold lives, listeners hear of nothing; when the last one ends they hear of what was
  // written meanwhile. It lets a reply reach its caller before the news of its changes does.
  using Hold = std::shared_ptr<void>;
  [[nodiscard]] Hold HoldNews();
  // Whether listeners are yet to hear of what has been written.
  bool HoldsNews() const { return !hold_.expired(); }

 private:
  struct Listener {
    Path path;
    Observer observer;
  };

  void Replay();
  void Put(const Path& path, Json value);
  // Whether a write of so many of the object's members is taken back as one, by the whole object.
  static bool UndoneWhole(size_t members, const Json& object);
  void Journal(const Path& path, const Json& value, bool withSiblings = false);
  void WriteJournal();
  bool Fold(size_t rows, size_t bytes);
  bool Overgrown() const;
  void FoldSteps();
  // Takes `added_[from, to)` out of `addedPaths_` and `addedBelow_`.
  void ForgetAdditions(size_t from, size_t to);
  void RunTriggers();
  void RollBack();
  void Publish(const std::vector<Path>& written);

  Sql& sql_;
  SnapshotTable snapshot_;
  Json root_;
  // What a start has to read besides the snapshot, and what the writes since it removed and added.
  struct Journaled {
    size_t rows = 0;
    size_t bytes = 0;
    size_t removals = 0;
    size_t additions = 0;
  };
  Journaled sizes_;
  Journaled committed_;
  // A member that a write removed or added, with the journal's row of the write.
  struct Change {
    std::int64_t row;
    std::string path;
  };
  std::deque<Change> removed_;
  std::deque<Change> added_;
  // How many of `added_` name each path, so that a fold finds which come back after it without
  // walking all that the journal still holds.
  KeyedTextMap<size_t> addedPaths_;
  // How many of `added_` lie below each location, so that a fold looks for members that come back
  // later only on the way to some: looking at every member of each row that it wrote out cost a
  // fold three times what the writing did.
  KeyedTextMap<size_t> addedBelow_;
  // Counts `count` more (or fewer) additions below each location above `path`.
  void CountAddedBelow(std::string_view path, std::ptrdiff_t count);
  std::int64_t journalRow_ = 0;
  // The size of each row of the journal, oldest first, so that a fold finds how many rows its
  // bounds take without reading every row's value again: that read the whole journal, megabytes
  // of it, at every step.
  std::deque<size_t> rowBytes_;
  // The journal's rows that the running transaction has still to write: a write each, but one for
  // the writes of consecutive children of one parent, as a write of many members costs one row.
  struct Pending {
    std::int64_t id;
    Path path;  // The write's, or the parent's.
    bool children = false;
    Json value;  // The written value, or the children's by key.
  };
  std::vector<Pending> pending_;
  std::int64_t nextRow_ = 1;
  bool inTransaction_ = false;
  TreeUndo undo_;
  std::vector<Path> written_;
  std::weak_ptr<void> hold_;
  std::vector<Path> held_;
  // What a hold that outlives the database finds gone.
  std::shared_ptr<Database*> self_ = std::make_shared<Database*>(this);
  std::vector<Trigger> triggers_;
  std::vector<std::function<void()>> afterCommit_;
  std::vector<std::weak_ptr<Listener>> listeners_;
  Soon soon_;
  std::shared_ptr<void> nextStep_;
  // Set when the journal passed a bound, until the steps have folded it to half of each.
  bool stepping_ = false;
};

}  // namespace server
