#include "server/base/files.h"

#include <fstream>
#include <sstream>

namespace server {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code ignored;
  std::ifstream in(file, std::ios::binary);
  if (!in || !fs::is_regular_file(file, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  const fs::path draft = file.string() + ".part";
  std::ofstream out(draft, std::ios::binary);
  fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
  out << bytes;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
  fs::rename(draft, file);
}

void AppendLine(const fs::path& file, std::string_view line) {
  std::ofstream out(file, std::ios::app);
  out << line << std::endl;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace server
