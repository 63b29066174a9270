#include "server/base/sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/base/secrets.h"

namespace server {
namespace {

struct Folder {
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("pelmora-" + RandomHex(6));
};

TEST(SqlFile, ASecondServerIsKeptOutUntilTheFirstIsGone) {
  const Folder folder;
  const auto file = folder.path / "server.sqlite";
  {
    Sql first(file);
    first.Run("INSERT INTO accounts (uid, name, created) VALUES ('u', 'n', 1)");
    try {
      Sql second(file);
      ADD_FAILURE() << "two servers opened one data folder";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("in use by another server"), std::string::npos)
          << error.what();
    }
  }
  Sql after(file);
  EXPECT_EQ(after.One("SELECT name FROM accounts WHERE uid = 'u'"), "n");
}

// The server's thread only appends to the log: another thread copies it into the file. Even writes
// that come without a pause, faster than the copies, leave the log bounded.
TEST(SqlFile, TheLogIsCopiedIntoTheFileBesideTheWrites) {
  const Folder folder;
  const auto file = folder.path / "server.sqlite";
  const std::string value(20'000, 'x');
  Sql sql(file);
  constexpr int kWrites = 20'000;  // 400 MB in all.
  for (int write = 0; write < kWrites; ++write) {
    sql.Run("INSERT INTO journal (path, value) VALUES (?, ?)",
            {std::string_view("p"), std::string_view(value)});
    sql.Run("DELETE FROM journal");
  }
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
       sql.LogCopies() == 0 && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GT(sql.LogCopies(), 0);
  auto wal = file;
  wal += "-wal";
  EXPECT_LT(std::filesystem::file_size(wal), 160u << 20) << "the log grew with every write";
}

// Holds up the first write into a database file that a thread other than the one that made it
// makes: the copier's, in the middle of a copy into the file, as a crowded machine or a slow disk
// would keep it. Every connection opened meanwhile goes through it.
class HeldCopy {
 public:
  HeldCopy() {
    held_ = this;
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "held-copy";
    vfs_.xOpen = Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~HeldCopy() {
    LetGo();
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(base_, 1);
    held_ = nullptr;
  }

  bool Holding() const {
    const std::lock_guard lock(mutex_);
    return holding_;
  }
  bool Held() const {
    const std::lock_guard lock(mutex_);
    return held_once_;
  }
  void LetGo() {
    {
      const std::lock_guard lock(mutex_);
      holding_ = false;
    }
    let_go_.notify_all();
  }

 private:
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
    const int result = held_->base_->xOpen(held_->base_, name, file, flags, out);
    if (result == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && file->pMethods) {
      const std::lock_guard lock(held_->mutex_);
      if (!held_->file_methods_) {
        held_->file_methods_ = file->pMethods;
        held_->methods_ = *file->pMethods;
        held_->methods_.xWrite = Write;
      }
      file->pMethods = &held_->methods_;
    }
    return result;
  }

  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    {
      std::unique_lock lock(held_->mutex_);
      if (!held_->held_once_ && std::this_thread::get_id() != held_->maker_) {
        held_->held_once_ = held_->holding_ = true;
        held_->let_go_.wait(lock, [] { return !held_->holding_; });
      }
    }
    return held_->file_methods_->xWrite(file, data, amount, offset);
  }

  static inline HeldCopy* held_ = nullptr;
  const std::thread::id maker_ = std::this_thread::get_id();
  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
  const sqlite3_io_methods* file_methods_ = nullptr;
  sqlite3_io_methods methods_{};
  mutable std::mutex mutex_;
  std::condition_variable let_go_;
  bool holding_ = false;
  bool held_once_ = false;
};

// A server's file written 20 kB at a time while its copier is held up in its first copy, and a
// watcher that follows the log's size and lets the copier go once the log has passed `kBar`, or,
// when `let_go_if_waited`, once the writes have waited for it a second: that is, never before they
// could grow the log past its bound.
class HeldUpWrites {
 public:
  static constexpr std::uintmax_t kBar = 160u << 20;

  explicit HeldUpWrites(bool let_go_if_waited) : let_go_if_waited_(let_go_if_waited) {}
  ~HeldUpWrites() {
    // The copier, stopping, waits for its copy to end.
    copy_.LetGo();
    sql_.reset();
    done_ = true;
    watcher_.join();
  }

  void Write(int writes) {
    for (int write = 0; write < writes; ++write) {
      sql_->Run("INSERT INTO journal (path, value) VALUES (?, ?)",
                {std::string_view("p"), std::string_view(value_)});
      sql_->Run("DELETE FROM journal");
      ++written_;
    }
  }

  void LetGo() { copy_.LetGo(); }
  bool Held() const { return copy_.Held(); }
  bool LetGone() const { return copy_.Held() && !copy_.Holding(); }
  std::uintmax_t Longest() const { return longest_; }
  std::uintmax_t LogSize() const { return std::filesystem::file_size(wal_); }
  // Until the copy that was held up has ended.
  void AwaitTheCopy() {
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         sql_->LogCopies() == 0 && std::chrono::steady_clock::now() < end;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  void Watch() {
    int seen = -1;
    auto since = std::chrono::steady_clock::now();
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      std::error_code error;
      const std::uintmax_t size = std::filesystem::file_size(wal_, error);
      if (!error && size > longest_) longest_ = size;
      if (!copy_.Holding()) continue;
      if (written_ != seen) {
        seen = written_;
        since = std::chrono::steady_clock::now();
      }
      if (longest_ >= kBar || (let_go_if_waited_ && std::chrono::steady_clock::now() - since >
                                                        std::chrono::seconds(1))) {
        copy_.LetGo();
      }
    }
  }

  const Folder folder_;
  const std::filesystem::path file_ = folder_.path / "server.sqlite";
  const std::filesystem::path wal_ = file_.string() + "-wal";
  const bool let_go_if_waited_;
  const std::string value_ = std::string(20'000, 'x');
  HeldCopy copy_;
  std::optional<Sql> sql_{std::in_place, file_};
  std::atomic<int> written_ = 0;
  std::atomic<bool> done_ = false;
  std::atomic<std::uintmax_t> longest_ = 0;
  std::thread watcher_{[this] { Watch(); }};
};

// A copier kept from running in the middle of a copy holds the lock that every copy takes. The
// writes that go on meanwhile wait for that copy, past the log's bound, and then copy the rest
// themselves, where the log would grow with each of them until the copier ran again.
TEST(SqlFile, TheLogStaysBoundedWhileItsCopierIsHeldUp) {
  HeldUpWrites writes(/*let_go_if_waited=*/true);
  writes.Write(12'000);  // 240 MB in all.
  EXPECT_TRUE(writes.Held()) << "the copier never copied";
  EXPECT_LT(writes.Longest(), HeldUpWrites::kBar)
      << "the log grew with every write while the copier was held up";
}

// A copier held up for longer than the writes wait for it leaves them to go on, and says so once;
// once its copy ends, the next writes copy the log and start it again.
TEST(SqlFile, WritesGoOnPastACopierHeldUpForTooLong) {
  HeldUpWrites writes(/*let_go_if_waited=*/false);
  testing::internal::CaptureStderr();
  for (int turn = 0; turn < 24 && !writes.LetGone(); ++turn) writes.Write(500);
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(writes.LetGone()) << "12,000 writes did not grow the log past the bar";
  const std::string line = "a copy of it has taken more than 5 seconds";
  const auto first = said.find(line);
  EXPECT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find(line, first + 1), std::string::npos) << said;
  writes.AwaitTheCopy();
  writes.Write(100);
  EXPECT_LT(writes.LogSize(), HeldUpWrites::kBar) << "the log was not started again";
}

}  // namespace
}  // namespace server
