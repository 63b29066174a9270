#include "tools/bench/bench.h"
#include "tools/rooms_load/rooms_load.h"

namespace {

// Beyond this the load's own threads, not the server, set the relays' latency: they read what
// arrived that much later than it came.
constexpr double kLoadLagMs = 10;

// The load kept its pace and read what came in time.
bool KeptUp(const tools::RoomsLoadFigures& figures, const tools::RoomsLoad& load) {
  constexpr double kPaceKept = 0.95;
  return figures.loadLagMs99 <= kLoadLagMs &&
         figures.movesPerSecond >= kPaceKept * load.rooms * load.movesPerSecond;
}

// Over the bar even if the load's whole lateness were taken off.
bool ServerTooSlow(const tools::RoomsLoadFigures& figures, double barMs) {
  return figures.relayMs99 - figures.loadLagMs99 > barMs;
}

// The relay's row is the server's where the load kept up, or where the server is over the bar
// whatever the load's lateness; otherwise the row that fails says that the load could not measure
// it, and by how late it was.
void RelayRow(const QString& figure, const tools::RoomsLoad& load) {
  constexpr int kTries = 2;
  constexpr double kBarMs = 50;
  tools::RoomsLoadFigures figures;
  const auto judged = [&] { return KeptUp(figures, load) || ServerTooSlow(figures, kBarMs); };
  for (int attempt = 0; attempt < kTries; ++attempt) {
    figures = tools::RunRoomsLoad(load);
    if (judged()) break;
  }
  if (judged()) {
    Bench::AtMost(figure, figures.relayMs99, kBarMs, "ms");
  } else {
    Bench::AtMost(QString("%1: not measured, as the load's own threads were late (its relays "
                          "%2 ms, %3 moves/s); their lateness, 99th percentile")
                      .arg(figure)
                      .arg(figures.relayMs99, 0, 'f', 0)
                      .arg(figures.movesPerSecond, 0, 'f', 0),
                  figures.loadLagMs99, kLoadLagMs, "ms");
  }
  Bench::AtMost("moves that the server refused in those rooms", figures.resyncs, 0, "");
}

}  // namespace

// A hundred rooms of four, each moving four times a second, all at the same moments: each room
// thread answers the moves of its rooms in turn, so the last relay of such a burst waits for the
// others on its thread. Then ten times as many rooms, and what a quiet room costs while its players
// only ping. The players play in a process of their own, but for the quiet rooms: there the
// server's share is what is measured, and a thread of the same process wakes the server for less
// than another process would, as no player's device shares the server's machine.
BENCH(RoomsUnderLoad) {
  const tools::RoomsLoadFigures busy =
      tools::RunRoomsLoad({.rooms = 100, .movesPerSecond = 4, .seconds = 15});
  Bench::AtMost("relay to the other players, 99th percentile, 100 rooms of four at 4 moves/s",
                busy.relayMs99, 50, "ms");
  Bench::AtMost("moves that the server refused in those rooms", busy.resyncs, 0, "");
  Bench::AtMost("server's share of a core for those rooms", busy.serverCpuShare * 100, 50, "%");
  RelayRow("the same for 1,000 rooms of four at 4 moves/s, all at once",
           {.rooms = 1000, .movesPerSecond = 4, .seconds = 15});
  const tools::RoomsLoadFigures quiet = tools::RunRoomsLoad(
      {.rooms = 100, .movesPerSecond = 1.0 / 3600, .seconds = 10, .playersHere = true});
  Bench::AtMost("server's share of a core for 100 rooms whose players only ping",
                quiet.serverCpuShare * 100, 2, "%");
}
