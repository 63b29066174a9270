#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace server {

// A hash of text that comes from outside, keyed afresh each time the server starts: nobody who
// cannot read the key can choose texts that share a hash, or that crowd one part of a table.
std::uint64_t KeyedHash(std::string_view text);

// The hash for a table whose keys a player chooses, such as the paths that a write names.
struct KeyedTextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return KeyedHash(text); }
};

template <class Value>
using KeyedTextMap = std::unordered_map<std::string, Value, KeyedTextHash, std::equal_to<>>;
using KeyedTextSet = std::unordered_set<std::string, KeyedTextHash, std::equal_to<>>;

// Marks each of the texts that comes more than once, in one pass and without an allocation for
// each: the keys of a write of many members are counted so.
std::vector<bool> Repeated(std::span<const std::string_view> texts);

}  // namespace server
