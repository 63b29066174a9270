#pragma once

#include <optional>

#include "server/database/database.h"
#include "server/database/query.h"

namespace server {

struct Services;

struct Write {
  Path path;
  Json value;
};
using Writes = std::vector<Write>;

// One write per named child.
Writes UpdateOf(const Path& parent, Json children);

// Names a value as a client read it: the SHA-256 of its compact JSON text, in hexadecimal.
std::string ETagOf(const Json& value);
inline constexpr auto kChangedMeanwhile = "the location has changed since it was read";

// The database as one client may use it, whichever transport it came by. `uid` is empty when signed
// out. What the access rules deny is refused, and another player's invitation inbox shows and takes
// only the caller's own invitations.
class Gate {
 public:
  Gate(Services& services, std::string uid) : services_(services), uid_(std::move(uid)) {}

  bool MayRead(const Path& path) const;
  void RequireReadable(const Path& path) const;
  Json Read(const Query& query) const;
  // As JSON text: a large node that a query takes whole is written out without a copy.
  std::string ReadText(const Query& query) const;

  void RequireWritable(Writes writes) const;
  // All of them or none. With an `ifMatch`, only while the first write's location still holds
  // the value that `ETagOf` named so: a client that changed a list it had read must not undo
  // what another client wrote in the meantime.
  void Apply(Writes writes, const std::string& ifMatch = {}) const;

 private:
  // Refuses the writes unless all are allowed, and makes them as they will be made.
  void Check(Writes& writes) const;

  Services& services_;
  std::string uid_;
};

// Refuses the running transaction when what it wrote passed the space that a key below a
// top-level location may take.
void RequireWithinQuotas(const Database& database, const std::vector<Path>& written);

// The two transports.
void AddDatabaseRest(Services& services);
void AddDatabaseSocket(Services& services);

}  // namespace server
