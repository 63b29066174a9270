#include "server/base/sql.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

// Making the empty tables is not worth waiting for the disk. From then on a commit survives the
// death of the process, and a power cut can lose the last commits but not damage the file. The
// log is copied into the file every 200 pages, which holds up the write that does it for a few
// milliseconds where 1,000 pages took about 30.
constexpr const char* kSetUp = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA synchronous = OFF;
  PRAGMA journal_mode = WAL;
  PRAGMA foreign_keys = ON;
  BEGIN EXCLUSIVE;
  CREATE TABLE IF NOT EXISTS snapshot (id INTEGER PRIMARY KEY, path TEXT, value TEXT);
  CREATE INDEX IF NOT EXISTS snapshot_by_path ON snapshot (path);
  CREATE TABLE IF NOT EXISTS journal (
    id INTEGER PRIMARY KEY, path TEXT, value TEXT, children INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS disconnect_writes (
    id INTEGER PRIMARY KEY, socket TEXT, uid TEXT, path TEXT, value TEXT);
  CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, name TEXT, created INTEGER);
  CREATE TABLE IF NOT EXISTS identities (
    provider TEXT, email TEXT, name TEXT, password TEXT,
    uid TEXT REFERENCES accounts ON DELETE CASCADE, PRIMARY KEY (provider, email));
  CREATE TABLE IF NOT EXISTS tokens (
    digest TEXT PRIMARY KEY, kind TEXT, expires INTEGER,
    uid TEXT REFERENCES accounts ON DELETE CASCADE);
  CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires);
  COMMIT;
  PRAGMA synchronous = NORMAL;
  PRAGMA wal_autocheckpoint = 200;
)";

void Bind(sqlite3_stmt* statement, int index, const Sql::Value& value) {
  if (const auto* text = std::get_if<std::string_view>(&value)) {
    sqlite3_bind_text(statement, index, text->empty() ? "" : text->data(), text->size(),
                      SQLITE_TRANSIENT);
  } else {
    sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
  }
}

Sql::Row CurrentRow(sqlite3_stmt* statement) {
  Sql::Row row;
  const int columns = sqlite3_column_count(statement);
  // A start reads millions of rows: growing each one's list would cost as much as the reading.
  row.reserve(columns);
  for (int column = 0; column < columns; ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

void Sql::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Sql::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Sql::Sql(const std::filesystem::path& file) : file_(file) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  connection_.reset(opened);
  if (result != SQLITE_OK || sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
    Fail();
  }
}

std::vector<Sql::Row> Sql::Run(const char* statement, std::initializer_list<Value> values) {
  sqlite3_stmt* prepared = Prepared(statement);
  int index = 0;
  for (const Value& value : values) Bind(prepared, ++index, value);
  std::vector<Row> rows;
  while (sqlite3_step(prepared) == SQLITE_ROW) rows.push_back(CurrentRow(prepared));
  if (sqlite3_reset(prepared) != SQLITE_OK) Fail();
  return rows;
}

void Sql::Each(const char* statement, const std::function<void(Row&)>& each) {
  sqlite3_stmt* prepared = Prepared(statement);
  try {
    while (sqlite3_step(prepared) == SQLITE_ROW) {
      Row row = CurrentRow(prepared);
      each(row);
    }
  } catch (...) {
    sqlite3_reset(prepared);
    throw;
  }
  if (sqlite3_reset(prepared) != SQLITE_OK) Fail();
}

std::string Sql::One(const char* statement, std::initializer_list<Value> values) {
  const std::vector<Row> rows = Run(statement, values);
  return rows.empty() ? std::string() : rows[0][0];
}

bool Sql::InTransaction() const { return !sqlite3_get_autocommit(connection_.get()); }

sqlite3_stmt* Sql::Prepared(const char* statement) {
  auto& kept = statements_[statement];
  if (!kept) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr)) Fail();
    kept.reset(prepared);
  }
  return kept.get();
}

void Sql::Fail() const {
  const bool taken = sqlite3_errcode(connection_.get()) == SQLITE_BUSY;
  throw std::runtime_error(
      file_.string() + ": " +
      (taken ? "in use by another server" : sqlite3_errmsg(connection_.get())));
}

}  // namespace server
