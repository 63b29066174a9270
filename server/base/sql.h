#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// The server's SQLite file. A lock beside it keeps a second server out of the data folder.
//
// Commits go to the write-ahead log without waiting for the disk; copying the log into the file
// waits for the disk twice, for some milliseconds each, so another thread does it with a
// connection of its own, and a write waits for it only where that thread has fallen so far behind
// that the log has passed its bound.
class Sql {
 public:
  using Value = std::variant<std::int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  // Opens the file, creating it and its tables when it is new.
  explicit Sql(const std::filesystem::path& file);
  ~Sql();

  // Runs one statement, with `values` in place of its question marks. Throws on any error.
  std::vector<Row> Run(const char* statement, std::initializer_list<Value> values = {});

  // Hands each row on as it is read, for tables too large to hold twice.
  void Each(const char* statement, const std::function<void(Row&)>& each);

  // The first column of the first row, or an empty text.
  std::string One(const char* statement, std::initializer_list<Value> values = {});

  bool InTransaction() const;

  // How many times the log has been copied into the file so far.
  int LogCopies() const;

 private:
  struct Release {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  class Copier;

  sqlite3_stmt* Prepared(const char* statement);
  [[noreturn]] void Fail() const;

  // Let go last, after the file is closed.
  struct Lock {
    ~Lock();
    int descriptor = -1;
  };

  std::filesystem::path file_;
  Lock lock_;
  std::unique_ptr<sqlite3, Release> connection_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements_;
  std::unique_ptr<Copier> copier_;
};

}  // namespace server
