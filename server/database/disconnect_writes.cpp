#include "server/database/disconnect_writes.h"

#include <iostream>

#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/services.h"

namespace server {
namespace {

// What one socket, and one player on all their sockets, may have waiting: a client leaves a few
// small writes, such as its presence. A write that waits is also held to the quota when it is
// made, but one kept here without a bound made every close cost others seconds.
constexpr std::int64_t kWritesPerSocket = 32;
constexpr std::int64_t kBytesPerSocket = 64 << 10;
constexpr std::int64_t kWritesPerPlayer = 128;
constexpr std::int64_t kBytesPerPlayer = 256 << 10;

// The writes of one request to the socket are made together, each such batch in a transaction of
// its own, so that one that is refused, by the quota for instance, undoes all that it wrote. Its
// rows go with it, or alone after a refusal. Rows kept before batches were noted are one each.
void Make(Services& services, const std::string& socket) {
  const auto rows = services.sql.Run(
      "SELECT id, uid, path, value, ifnull(batch, -id) FROM disconnect_writes WHERE socket = ? "
      "ORDER BY id",
      {socket});
  for (size_t first = 0, end = 0; first < rows.size(); first = end) {
    Writes writes;
    for (end = first; end < rows.size() && rows[end][4] == rows[first][4]; ++end) {
      writes.push_back({rows[end][2], Json::parse(rows[end][3])});
    }
    const auto forget = [&] {
      services.sql.Run("DELETE FROM disconnect_writes WHERE socket = ? AND id >= ? AND id <= ?",
                       {socket, std::stoll(rows[first][0]), std::stoll(rows[end - 1][0])});
    };
    try {
      services.database.Transact([&] {
        forget();
        Gate(services, rows[first][1]).Apply(std::move(writes));
      });
    } catch (const Refusal&) {
      // The right was lost since, for instance with the account. Nobody is left to tell.
      forget();
    }
  }
}

constexpr const char* kHeldBySocket =
    "SELECT COUNT(*), TOTAL(length(path) + length(value)) FROM disconnect_writes WHERE socket = ?";
constexpr const char* kHeldByPlayer =
    "SELECT COUNT(*), TOTAL(length(path) + length(value)) FROM disconnect_writes WHERE uid = ?";

// Whether the rows that `held` counts for `who` leave room for `count` more writes of `bytes`.
void RequireRoom(Sql& sql, const char* held, const std::string& who, size_t count, size_t bytes,
                 std::int64_t mostWrites, std::int64_t mostBytes) {
  const auto rows = sql.Run(held, {who});
  const std::int64_t writes = std::stoll(rows[0][0]);
  const auto heldBytes = static_cast<std::int64_t>(std::stod(rows[0][1]));
  if (writes + std::int64_t(count) > mostWrites || heldBytes + std::int64_t(bytes) > mostBytes) {
    throw Refusal(kTooLarge, "too many writes wait for the disconnection");
  }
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
  const bool batched = !services.sql
                            .Run(
                                "SELECT 1 FROM pragma_table_info('disconnect_writes') "
                                "WHERE name = 'batch'")
                            .empty();
  if (!batched) services.sql.Run("ALTER TABLE disconnect_writes ADD COLUMN batch INTEGER");
  services.sql.Run(
      "CREATE INDEX IF NOT EXISTS disconnect_writes_by_socket ON disconnect_writes (socket)");
  services.sql.Run(
      "CREATE INDEX IF NOT EXISTS disconnect_writes_by_uid ON disconnect_writes (uid)");
  for (const Sql::Row& row : services.sql.Run("SELECT DISTINCT socket FROM disconnect_writes")) {
    Make(services, row[0]);
  }
}

void DisconnectWrites::Add(const std::string& uid, const Writes& writes) {
  Gate(services_, uid).RequireWritable(writes);
  std::vector<std::pair<std::string, std::string>> rows;
  size_t bytes = 0;
  for (const Write& write : writes) {
    rows.emplace_back(write.path.Text(), write.value.dump());
    bytes += rows.back().first.size() + rows.back().second.size();
  }
  RequireRoom(services_.sql, kHeldBySocket, socket_, rows.size(), bytes, kWritesPerSocket,
              kBytesPerSocket);
  RequireRoom(services_.sql, kHeldByPlayer, uid, rows.size(), bytes, kWritesPerPlayer,
              kBytesPerPlayer);
  const std::int64_t batch = ++batches_;
  services_.database.Transact([&] {
    for (const auto& [path, value] : rows) {
      services_.sql.Run(
          "INSERT INTO disconnect_writes (socket, uid, path, value, batch) VALUES (?, ?, ?, ?, ?)",
          {socket_, uid, path, value, batch});
    }
  });
}

void DisconnectWrites::Cancel(const Path& path) {
  const std::string prefix = path.Depth() == 0 ? "" : path.Text() + "/";
  services_.sql.Run("DELETE FROM disconnect_writes WHERE socket = ? AND instr(path || '/', ?) = 1",
                    {socket_, prefix});
}

}  // namespace server
