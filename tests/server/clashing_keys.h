#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace server {

// An object of `count` members whose keys the standard library's string hash sends to the first
// few slots of any table of up to 65,536, and so to one crowded run of them: found by trying
// keys for a fraction of a second, as anyone who knows that hash may.
inline std::string ClashingKeys(int count) {
  std::string text = "{";
  for (std::uint64_t n = 0; count > 0; ++n) {
    const std::string key = "k" + std::to_string(n);
    if ((std::hash<std::string_view>()(key) & 0xFFFF) >= 256) continue;
    text += (text.size() > 1 ? ",\"" : "\"") + key + "\":0";
    --count;
  }
  return text + "}";
}

}  // namespace server
