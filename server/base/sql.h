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

// The server's SQLite file. It is held exclusively, so two servers cannot share a data folder.
class Sql {
 public:
  using Value = std::variant<std::int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  // Opens the file, creating it and its tables when it is new.
  explicit Sql(const std::filesystem::path& file);

  // Runs one statement, with `values` in place of its question marks. Throws on any error.
  std::vector<Row> Run(const char* statement, std::initializer_list<Value> values = {});

  // Hands each row on as it is read, for tables too large to hold twice.
  void Each(const char* statement, const std::function<void(Row&)>& each);

  // The first column of the first row, or an empty text.
  std::string One(const char* statement, std::initializer_list<Value> values = {});

  bool InTransaction() const;

 private:
  struct Release {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepared(const char* statement);
  [[noreturn]] void Fail() const;

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Release> connection_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

}  // namespace server
