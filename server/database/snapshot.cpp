#include "server/database/snapshot.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "server/base/text.h"

namespace server {
namespace {

// Rows are kept small enough that rewriting one is cheap and that many share the reading.
constexpr std::ptrdiff_t kLargestRow = 64 << 10;
constexpr unsigned kMostReaders = 4;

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

void AddRows(const Json& node, const std::string& path, std::vector<SnapshotRow>& rows) {
  std::ptrdiff_t budget = kLargestRow;
  if (!node.is_object() || node.empty() || !Exceeds(node, budget)) {
    rows.push_back({path, node.dump()});
    return;
  }
  rows.push_back({path, {}});
  for (const auto& [key, member] : node.items()) {
    AddRows(member, path.empty() ? key : path + "/" + key, rows);
  }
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

Json TreeOf(const std::vector<SnapshotRow>& rows) {
  std::vector<const std::string*> texts;
  for (const SnapshotRow& row : rows) {
    if (!row.value.empty()) texts.push_back(&row.value);
  }
  std::vector<Json> values = ParseAll(texts);
  Json root;
  size_t next = 0;
  for (const SnapshotRow& row : rows) {
    Json value = row.value.empty() ? Json::object() : std::move(values[next++]);
    if (row.path.empty()) {
      root = std::move(value);
      continue;
    }
    Json* parent = &root;
    const std::vector<std::string> keys = Split(row.path, '/');
    for (size_t depth = 0; depth + 1 < keys.size(); ++depth) parent = &(*parent)[keys[depth]];
    (*parent)[keys.back()] = std::move(value);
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
        values[i] = Json::parse(*texts[i]);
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
