#pragma once

#include <cstdint>
#include <optional>

#include "server/base/json.h"
#include "server/database/path.h"

namespace server {

// What a client reads: a location, or its children in an order, perhaps only the first or the
// last few of them.
struct Query {
  enum class Order { None, Priority, Key, Child };

  // `orderBy` is "$priority", "$key" or the path of a child; empty for none. A limit is at least 1,
  // and only one of the two may be given. Anything else refuses the request.
  static Query Of(Path path, const std::string& orderBy,
                  std::optional<std::int64_t> limitToFirst = {},
                  std::optional<std::int64_t> limitToLast = {});

  // Whether it reads a selection of children rather than the location whole.
  bool Selects() const { return order != Order::None || limitToFirst || limitToLast; }

  Path path;
  Order order = Order::None;
  Path child;
  std::optional<size_t> limitToFirst;
  std::optional<size_t> limitToLast;
};

// The value as the query sees it, without priorities. A selection is an object whose members come
// in the query's order; a limit without an order goes by priority.
Json Evaluate(const Json& value, const Query& query);

}  // namespace server
