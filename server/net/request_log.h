#pragma once

#include <filesystem>
#include <fstream>

#include "server/base/files.h"
#include "server/net/http.h"

namespace server {

// One JSON line per request: {"time", "method", "path", "status", "fields"}. Secrets are masked.
// Only queries and forms count as fields: JSON bodies hold credentials and e-mail addresses.
// Past `longest` bytes the file moves to "<name>.1".
class RequestLog {
 public:
  RequestLog(const std::filesystem::path& file, std::function<std::int64_t()> now,
             std::uintmax_t longest = kLongestLog);

  void Add(const Request& request, int status);
  void Add(const std::string& method, const std::string& path, int status, const Fields& = {});

 private:
  std::filesystem::path file_;
  std::uintmax_t longest_;
  std::uintmax_t size_;
  std::ofstream out_;
  std::function<std::int64_t()> now_;
};

}  // namespace server
