#include "server/database/disconnect_writes.h"

#include <iostream>

#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/services.h"

namespace server {
namespace {

void Make(Services& services, const std::string& socket) {
  services.database.Transact([&] {
    const auto rows = services.sql.Run(
        "SELECT uid, path, value FROM disconnect_writes WHERE socket = ? ORDER BY id", {socket});
    services.sql.Run("DELETE FROM disconnect_writes WHERE socket = ?", {socket});
    for (const Sql::Row& row : rows) {
      try {
        Gate(services, row[0]).Apply({{row[1], Json::parse(row[2])}});
      } catch (const Refusal&) {
        // The right was lost since, for instance with the account. Nobody is left to tell.
      }
    }
  });
}

}  // namespace

DisconnectWrites::DisconnectWrites(Services& services)
    : services_(services), socket_(RandomHex()) {}

DisconnectWrites::~DisconnectWrites() {
  try {
    Make(services_, socket_);
  } catch (const std::exception& error) {
    std::cerr << "server: disconnect writes left for the next start: " << error.what() << '\n';
  }
}

void DisconnectWrites::MakeLeftovers(Services& services) {
  for (const Sql::Row& row : services.sql.Run("SELECT DISTINCT socket FROM disconnect_writes")) {
    Make(services, row[0]);
  }
}

void DisconnectWrites::Add(const std::string& uid, const Writes& writes) {
  Gate(services_, uid).RequireWritable(writes);
  services_.database.Transact([&] {
    for (const Write& write : writes) {
      services_.sql.Run(
          "INSERT INTO disconnect_writes (socket, uid, path, value) VALUES (?, ?, ?, ?)",
          {socket_, uid, write.path.Text(), write.value.dump()});
    }
  });
}

void DisconnectWrites::Cancel(const Path& path) {
  const std::string prefix = path.Depth() == 0 ? "" : path.Text() + "/";
  services_.sql.Run("DELETE FROM disconnect_writes WHERE socket = ? AND instr(path || '/', ?) = 1",
                    {socket_, prefix});
}

}  // namespace server
