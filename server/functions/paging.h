#pragma once

#include <string>
#include <vector>

#include "server/base/json.h"

namespace server {

// Cuts a node's children, ordered by their keys, into pages for the lists that clients page
// through: chats, audit logs, guild lists and members. The key a page returns is opaque to the
// client, which sends it back for the next page; an empty key starts again at the first page, and
// past the last page comes an empty page whose key is still not empty, so that a client that asks
// again gets nothing rather than the first page once more.
struct Page {
  std::vector<Json> items;  // Oldest entry first, whichever end the paging starts from.
  std::string nextKey;
};

enum class From { kNewest, kOldest };

// Refuses (400) a key that no page gave.
Page PageOf(const Json& children, const std::string& key, size_t size, From from);

}  // namespace server
