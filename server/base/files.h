#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Nothing when there is no such regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file atomically, making its folders. Only the owner may read it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

void AppendLine(const std::filesystem::path& file, std::string_view line);

}  // namespace server
