#include "server/database/snapshot.h"

#include <malloc.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/base/text.h"
#include "server/database/stored_json.h"

namespace server {
namespace {

// Rows are kept small enough that rewriting one is cheap and that many share the reading. A fold
// writes again each row that one of its writes falls in, and a row costs it about what a few
// hundred bytes of text do: an object past 16 KiB whose members take 128 bytes each on the whole
// has a row for each of them, and one of many smaller members only past 64 KiB. A node that every
// new player writes into, such as the directory of players' ids, lay in one row of up to 64 KiB,
// which cost a fold 1.5 ms at every step while new players came, within the turn of the request
// that the step followed.
constexpr std::ptrdiff_t kLargestRow = 64 << 10;
constexpr std::ptrdiff_t kLargestRowOfLargeMembers = 16 << 10;
constexpr std::ptrdiff_t kLargeMember = 128;
constexpr unsigned kMostReaders = 8;
// A snapshot of this many rows holds a tree of hundreds of thousands of nodes or more.
constexpr size_t kManyRows = 10'000;

// Counts roughly what the value's text would take, and stops once it passes the budget.
bool Exceeds(const Json& value, std::ptrdiff_t& budget) {
  budget -= value.is_string() ? value.get_ref<const std::string&>().size() + 2 : 8;
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      budget -= key.size() + 3;
      if (budget < 0 || Exceeds(member, budget)) return true;
    }
  } else if (value.is_array()) {
    for (const Json& item : value) {
      if (budget < 0 || Exceeds(item, budget)) return true;
    }
  }
  return budget < 0;
}

bool SplitsIntoRows(const Json& node) {
  if (!node.is_object() || node.empty()) return false;
  std::ptrdiff_t budget = kLargestRow;
  if (Exceeds(node, budget)) return true;
  const std::ptrdiff_t size = kLargestRow - budget;
  return size > kLargestRowOfLargeMembers &&
         size >= kLargeMember * static_cast<std::ptrdiff_t>(node.size());
}

void AddRows(const Json& node, const std::string& path, std::vector<SnapshotRow>& rows) {
  if (!SplitsIntoRows(node)) {
    rows.push_back({path, node.dump()});
    return;
  }
  rows.push_back({path, {}});
  for (const auto& [key, member] : node.items()) {
    AddRows(member, path.empty() ? key : path + "/" + key, rows);
  }
}

// Sets the heap of the whole process to suit millions of small nodes, which threads build at once.
// Each thread's heap grew by 128 KB at a time, and each growth held up every thread's page faults
// while it changed the map: now it grows by the most that one heap holds. Small blocks were kept
// aside as they were freed, to be handed out again without merging, and a tree freed that way left
// millions of them to be searched and merged by the next large request: now they merge as they
// are freed. A small tree leaves the heap as it was: the larger steps made the game, which holds
// a small server of its own, keep more memory.
void SuitHeapToLargeTree() {
  mallopt(M_TOP_PAD, 64 << 20);
  mallopt(M_MXFAST, 0);
}

}  // namespace

std::vector<SnapshotRow> SnapshotOf(const Json& root) {
  return root.is_null() ? std::vector<SnapshotRow>() : RowsOf(root, {});
}

std::vector<SnapshotRow> RowsOf(const Json& node, const std::string& path) {
  std::vector<SnapshotRow> rows;
  AddRows(node, path, rows);
  return rows;
}

Json ReadSnapshot(Sql& sql) {
  const size_t count = std::stoul(sql.One("SELECT count(*) FROM snapshot"));
  if (count >= kManyRows) SuitHeapToLargeTree();
  std::vector<SnapshotRow> rows(count);
  std::vector<Json> values(count);
  std::atomic<size_t> ready = 0;
  std::atomic<size_t> next = 0;
  std::exception_ptr failure;
  std::mutex waiting;
  std::condition_variable arrived;
  const auto parse = [&] {
    for (size_t i; (i = next++) < count;) {
      if (ready <= i) {
        std::unique_lock lock(waiting);
        arrived.wait(lock, [&] { return ready > i; });
      }
      if (rows[i].value.empty()) continue;
      try {
        values[i] = ParseStored(rows[i].value);
      } catch (...) {
        const std::lock_guard lock(waiting);
        failure = std::current_exception();
      }
    }
  };
  const auto tell = [&](size_t read) {
    ready = read;
    // So that no reader is between its look at `ready` and its wait.
    std::unique_lock(waiting).unlock();
    arrived.notify_all();
  };
  std::vector<std::thread> readers;
  const unsigned many = std::min(kMostReaders, std::max(1u, std::thread::hardware_concurrency()));
  for (unsigned reader = 0; reader < many && count > 1; ++reader) readers.emplace_back(parse);
  size_t read = 0;
  try {
    sql.Each("SELECT path, value FROM snapshot ORDER BY id", [&](Sql::Row& row) {
      if (read == count) throw std::runtime_error("the snapshot changed while it was read");
      rows[read] = {std::move(row[0]), std::move(row[1])};
      // Told in batches, as waking the readers for each row would cost more than it saves.
      if (++read % 256 == 0) tell(read);
    });
  } catch (...) {
    failure = std::current_exception();
  }
  tell(count);
  if (readers.empty()) parse();
  for (std::thread& reader : readers) reader.join();
  if (failure) std::rethrow_exception(failure);
  if (read != count) throw std::runtime_error("the snapshot changed while it was read");

  // Rows come in runs of one parent's members, such as a player's, so the parent last found is
  // kept. Adding to it moves only what lies below it.
  Json root;
  std::string_view lastParent;
  Json* parent = nullptr;
  for (size_t i = 0; i < count; ++i) {
    const SnapshotRow& row = rows[i];
    Json value = row.value.empty() ? Json::object() : std::move(values[i]);
    if (row.path.empty()) {
      root = std::move(value);
      parent = nullptr;
      continue;
    }
    const size_t slash = row.path.rfind('/');
    const std::string_view parentPath =
        slash == row.path.npos ? std::string_view() : std::string_view(row.path).substr(0, slash);
    if (!parent || parentPath != lastParent) {
      parent = &root;
      for (const std::string& key : Split(parentPath, '/')) parent = &(*parent)[key];
      lastParent = parentPath;
    }
    (*parent)[row.path.substr(slash + 1)] = std::move(value);
  }
  return root;
}

std::vector<Json> ParseAll(const std::vector<const std::string*>& texts) {
  std::vector<Json> values(texts.size());
  std::atomic<size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failing;
  const auto read = [&] {
    for (size_t i; (i = next++) < texts.size();) {
      try {
        values[i] = ParseStored(*texts[i]);
      } catch (...) {
        const std::lock_guard lock(failing);
        failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> readers;
  const unsigned count = std::min(kMostReaders, std::max(1u, std::thread::hardware_concurrency()));
  for (unsigned reader = 1; reader < count && texts.size() > 1; ++reader)
    readers.emplace_back(read);
  read();
  for (std::thread& reader : readers) reader.join();
  if (failure) std::rethrow_exception(failure);
  return values;
}

}  // namespace server
