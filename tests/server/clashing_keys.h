#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// Keys that the standard library's string hash sends to the first few slots of any table of up to
// 65,536, and so to one crowded run of them: found by trying keys for a fraction of a second, as
// anyone who knows that hash may. As many as a JSON text may hold.
inline const std::vector<std::string>& ClashingKeyList() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> found;
    for (std::uint64_t n = 0; found.size() < 20'000; ++n) {
      std::string key = "k" + std::to_string(n);
      if ((std::hash<std::string_view>()(key) & 0xFFFF) < 256) found.push_back(std::move(key));
    }
    return found;
  }();
  return keys;
}

// An object of the first `count` of them, each holding 0.
inline std::string ClashingKeys(size_t count) {
  std::string text = "{";
  for (size_t key = 0; key < count; ++key) {
    if (key) text += ',';
    text += '"';
    text += ClashingKeyList()[key];
    text += "\":0";
  }
  return text + "}";
}

}  // namespace server
