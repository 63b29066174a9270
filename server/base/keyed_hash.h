#pragma once

#include <cstdint>
#include <string_view>

namespace server {

// A hash of text that comes from outside, keyed afresh each time the server starts: nobody who
// cannot read the key can choose texts that share a hash, or that crowd one part of a table.
std::uint64_t KeyedHash(std::string_view text);

}  // namespace server
