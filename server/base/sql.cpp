#include "server/base/sql.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace server {
namespace {

// Making the empty tables is not worth waiting for the disk. From then on a commit survives the
// death of the process, and a power cut can lose the last commits but not damage the file.
constexpr const char* kSetUp = R"(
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
  PRAGMA journal_size_limit = 16777216;
)";

// The log is copied into the file once it holds this many pages: the copy then takes a few
// milliseconds, where 1,000 pages took about 30.
constexpr int kPagesToCopy = 200;
// The log starts again from its beginning only after a copy that no write came beside. Writes
// that never pause for as long would grow it without end, so past this many pages (32 MB) the
// copier holds the writes up for as long as the last few pages take, once, and starts it again.
constexpr int kMostPages = 8'192;
// A copier that a crowded machine has kept from running for that long leaves the writes to start
// the log again themselves, past four times as many (128 MB): they wait while it is copied, where
// the log would otherwise grow with every write until the copier ran.
constexpr int kMostPagesUncopied = 4 * kMostPages;
// Only one connection at a time may copy the log, so those writes first wait for a copy that the
// copier has under way, as long as a copy of that many pages takes on a slow disk. A copier kept
// from its copy for longer than that is left to end it while the writes go on.
constexpr auto kLongestWaitForTheCopier = std::chrono::seconds(5);

// Waits that short while, and at most ten seconds, where another connection holds the file.
int WaitBriefly(void*, int tries) {
  std::this_thread::sleep_for(std::chrono::microseconds(100));
  return tries < 100'000;
}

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

// Copies the log into the file on a thread of its own, with a connection of its own, when the
// server's connection has committed enough. It copies only what no write is using, so the server's
// writes go on meanwhile, and the next write after a whole copy starts the log again.
class Sql::Copier {
 public:
  explicit Copier(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK ||
        sqlite3_exec(opened, "PRAGMA synchronous = NORMAL;", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
      const std::string why = opened ? sqlite3_errmsg(opened) : "out of memory";
      sqlite3_close(opened);
      throw std::runtime_error(file.string() + ": " + why);
    }
    connection_ = opened;
    sqlite3_busy_handler(connection_, WaitBriefly, nullptr);
    thread_ = std::thread([this] { Run(); });
  }

  ~Copier() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close(connection_);
  }

  // On the server's thread, after each commit, with the pages that the log now holds.
  void Committed(int pages) {
    if (pages < kPagesToCopy) return;
    {
      const std::lock_guard lock(mutex_);
      due_ = true;
    }
    wake_.notify_one();
  }

  // On the server's thread, after a commit that left the log with more pages than its bound:
  // copies all of it and starts it again, holding the writes up meanwhile. A copy of the copier's
  // keeps the log from being copied by anyone else, so this waits for it to end first, unless it is
  // one that has already kept the writes waiting for too long.
  void CopyAll(sqlite3* server, int pages) {
    if (Restart(server) != SQLITE_BUSY) return;
    std::unique_lock lock(mutex_);
    if (copying_ && copies_ == late_copy_) return;
    writes_waiting_ = true;
    const bool ended =
        copied_.wait_for(lock, kLongestWaitForTheCopier, [this] { return !copying_; });
    if (ended) {
      lock.unlock();
      Restart(server);
      lock.lock();
    } else {
      late_copy_ = copies_;
      std::cerr << "server: the database log holds " << pages << " pages, past its bound of "
                << kMostPagesUncopied << ", and a copy of it has taken more than "
                << kLongestWaitForTheCopier.count()
                << " seconds: the writes go on meanwhile, and the log grows until that copy ends\n";
    }
    writes_waiting_ = false;
    lock.unlock();
    wake_.notify_one();
  }

  // How many copies have been made, for tests.
  int copies() const {
    const std::lock_guard lock(mutex_);
    return copies_;
  }

 private:
  // A connection with a read of its own under way is refused at once, as the restart waits for
  // every read to end; so is one that finds a copy under way.
  static int Restart(sqlite3* connection) {
    return sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr,
                                     nullptr);
  }

  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return (due_ && !writes_waiting_) || stopping_; });
      if (stopping_) return;
      due_ = false;
      copying_ = true;
      lock.unlock();
      int pages = 0;
      sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, nullptr);
      if (pages > kMostPages) Restart(connection_);
      lock.lock();
      copying_ = false;
      ++copies_;
      copied_.notify_all();
    }
  }

  sqlite3* connection_ = nullptr;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable copied_;
  bool due_ = false;
  bool stopping_ = false;
  // Set while the copier is copying, and while the writes wait to copy the log themselves.
  bool copying_ = false;
  bool writes_waiting_ = false;
  int copies_ = 0;
  // The copy that the writes stopped waiting for, while it lasts.
  int late_copy_ = -1;
  std::thread thread_;
};

void Sql::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Sql::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Sql::Lock::~Lock() {
  if (descriptor >= 0) close(descriptor);
}

Sql::Sql(const std::filesystem::path& file) : file_(file) {
  // Held until this server is gone; the system lets it go if the process dies.
  lock_.descriptor = open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock_.descriptor < 0) {
    throw std::runtime_error(file.string() + ".lock: " + std::strerror(errno));
  }
  if (flock(lock_.descriptor, LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error(file.string() + ": in use by another server");
  }
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  connection_.reset(opened);
  if (result != SQLITE_OK || sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
    Fail();
  }
  sqlite3_busy_handler(opened, WaitBriefly, nullptr);
  copier_ = std::make_unique<Copier>(file);
  sqlite3_wal_hook(
      opened,
      [](void* copier, sqlite3* connection, const char*, int pages) {
        if (pages > kMostPagesUncopied) {
          static_cast<Copier*>(copier)->CopyAll(connection, pages);
        } else {
          static_cast<Copier*>(copier)->Committed(pages);
        }
        return SQLITE_OK;
      },
      copier_.get());
}

Sql::~Sql() {
  // The copier goes first; closing the server's connection then copies what is left.
  sqlite3_wal_hook(connection_.get(), nullptr, nullptr);
  copier_.reset();
}

int Sql::LogCopies() const { return copier_ ? copier_->copies() : 0; }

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
  throw std::runtime_error(file_.string() + ": " + sqlite3_errmsg(connection_.get()));
}

}  // namespace server
