#include "server/base/sql.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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

}  // namespace
}  // namespace server
