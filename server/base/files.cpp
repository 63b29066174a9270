/*
 * Reads whole files, replaces them through a draft beside the target, and appends to logs that are
 * moved aside before they outgrow their limit.
 */
#include "server/base/files.h"

#include <fstream>
#include <sstream>

namespace server {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code ignored;
  std::ifstream in(file, std::ios::binary);
  // A directory can open as a stream on some platforms, hence the second test.
  if (!in || !fs::is_regular_file(file, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  const fs::path draft = file.string() + ".part";
  std::ofstream out(draft, std::ios::binary);
  // Narrowed before any bytes go in; the rename keeps these permissions.
  fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
  out << bytes;
  // Closing flushes, so a late write error shows in the check below and the old file stays
  // untouched.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
  fs::rename(draft, file);
}

void RotateLog(const fs::path& file, std::uintmax_t adding, std::uintmax_t longest) {
  std::error_code absent;
  const std::uintmax_t size = fs::file_size(file, absent);
  // An empty log stays even when one line exceeds the limit. With a limit of 100 and 95 bytes
  // present, adding 5 stays and adding 6 moves the log.
  if (absent || size == 0 || size + adding <= longest) return;
  fs::rename(file, file.string() + ".1");
}

void AppendLine(const fs::path& file, std::string_view line, std::uintmax_t longest) {
  RotateLog(file, line.size() + 1, longest);
  std::ofstream out(file, std::ios::app);
  out << line << std::endl;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace server
