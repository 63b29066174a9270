#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// The pieces between separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, char separator);
std::string LowerCase(std::string text);
std::string Trimmed(std::string_view text);
size_t CountCharacters(std::string_view utf8);

// These refuse the request when the text is not what they read.
std::int64_t ToInteger(std::string_view text, std::int64_t lowest, std::int64_t highest);
double ToNumber(std::string_view text);
// The result is always valid UTF-8, so it can go into JSON.
std::string PercentDecoded(std::string_view text);

std::string PercentEncoded(std::string_view text);

}  // namespace server
