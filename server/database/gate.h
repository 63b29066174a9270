#pragma once

#include <optional>

#include "server/database/database.h"

namespace server {

struct Services;

// What a client reads: a location, or with a limit its first children in priority order.
struct Query {
  Path path;
  std::optional<size_t> limit;
};

struct Write {
  Path path;
  Json value;
};
using Writes = std::vector<Write>;

// One write per named child.
Writes UpdateOf(const Path& parent, const Json& children);

// The database as one client may use it, whichever transport it came by. `uid` is empty when signed
// out. What the access rules deny is refused.
class Gate {
 public:
  Gate(Services& services, std::string uid) : services_(services), uid_(std::move(uid)) {}

  bool MayRead(const Path& path) const;
  void RequireReadable(const Path& path) const;
  Json Read(const Query& query) const;

  void RequireWritable(const Writes& writes) const;
  // All of them or none.
  void Apply(const Writes& writes) const;

 private:
  Services& services_;
  std::string uid_;
};

// The two transports.
void AddDatabaseRest(Services& services);
void AddDatabaseSocket(Services& services);

}  // namespace server
