#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace server {

// A hash of text that comes from outside, keyed afresh each time the server starts: nobody who
// cannot read the key can choose texts that share a hash, or that crowd one part of a table.
std::uint64_t KeyedHash(std::string_view text);

// Marks each of the texts that comes more than once, in one pass and without an allocation for
// each: the keys of a write of many members are counted so.
std::vector<bool> Repeated(std::span<const std::string_view> texts);

}  // namespace server
