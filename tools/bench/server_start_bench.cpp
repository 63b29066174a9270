#include <sys/resource.h>

#include <QTemporaryDir>
#include <chrono>
#include <random>

#include "server/base/sql.h"
#include "server/database/database.h"
#include "server/server.h"
#include "tools/bench/bench.h"
#include "tools/players/players.h"

// What a data folder of many players costs the server: its start, and the slowest write while
// it takes snapshots of the journal.

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPlayers = 100'000;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// User and system time of all the process's threads.
double CpuMilliseconds() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  return ms(used.ru_utime) + ms(used.ru_stime);
}

BENCH(ServerStartWithManyPlayers) {
  const QTemporaryDir data;
  tools::FillWithPlayers(data.path().toStdString(), kPlayers);
  std::vector<double> starts;
  std::vector<double> cpu;
  for (int run = 0; run < 3; ++run) {
    const auto start = Clock::now();
    const double used = CpuMilliseconds();
    const server::Server running({.dataFolder = data.path().toStdString(), .ownsProcess = true});
    starts.push_back(MillisecondsSince(start));
    cpu.push_back(CpuMilliseconds() - used);
  }
  Bench::AtMost("server start with 100,000 players (median of 3)", Bench::Percentile(starts, 0.5),
                2000, "ms");
  // What the start costs the machine, on all its threads: on a busy one the wall time follows it.
  Bench::AtMost("processor time of that start (median of 3)", Bench::Percentile(cpu, 0.5), 4000,
                "ms");
}

BENCH(ServerWritesDuringSnapshots) {
  const QTemporaryDir data;
  tools::FillWithPlayers(data.path().toStdString(), kPlayers);
  server::Sql sql(data.path().toStdString() + "/server.sqlite");
  server::Database database(sql);
  database.Set("Bench", 0);
  std::mt19937 random(1);
  std::vector<double> writes;
  for (int write = 0; write < 3000; ++write) {
    const auto start = Clock::now();
    database.Set(server::Path("Users-V2") / tools::UidOf(random() % kPlayers) / "ProfileVersion",
                 write);
    writes.push_back(MillisecondsSince(start));
  }
  Bench::AtMost("99th percentile of 3,000 writes to 100,000 players",
                Bench::Percentile(writes, 0.99), 10, "ms");
  Bench::AtMost("slowest of 3,000 writes to 100,000 players", Bench::Percentile(writes, 1), 50,
                "ms");
}

}  // namespace
