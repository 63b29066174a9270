#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Nothing when there is no such regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file atomically, making its folders. Only the owner may read it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// A log that would grow past this first moves to "<name>.1", replacing the one there: it keeps its
// latest lines, and cannot fill the disk however much is sent.
inline constexpr std::uintmax_t kLongestLog = 16 << 20;
void AppendLine(const std::filesystem::path& file, std::string_view line,
                std::uintmax_t longest = kLongestLog);
// Moves the log aside when `adding` more bytes would take it past `longest`.
void RotateLog(const std::filesystem::path& file, std::uintmax_t adding, std::uintmax_t longest);

}  // namespace server
