#pragma once

#include <filesystem>
#include <fstream>

#include "server/net/http.h"

namespace server {

// One JSON line per request: {"time", "method", "path", "status", "fields"}. Secrets are masked.
// Only queries and forms count as fields: JSON bodies hold credentials and e-mail addresses.
class RequestLog {
 public:
  RequestLog(const std::filesystem::path& file, std::function<std::int64_t()> now);

  void Add(const Request& request, int status);
  void Add(const std::string& method, const std::string& path, int status, const Fields& = {});

 private:
  std::ofstream out_;
  std::function<std::int64_t()> now_;
};

}  // namespace server
