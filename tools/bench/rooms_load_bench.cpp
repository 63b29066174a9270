#include "tools/bench/bench.h"
#include "tools/rooms_load/rooms_load.h"

// A hundred rooms of four, each moving four times a second, all at the same moments: each room
// thread answers the moves of its rooms in turn, so the last relay of such a burst waits for the
// others on its thread. Then ten times as many rooms, and what a quiet room costs while its players
// only ping.
BENCH(RoomsUnderLoad) {
  const tools::RoomsLoadFigures busy =
      tools::RunRoomsLoad({.rooms = 100, .movesPerSecond = 4, .seconds = 15});
  Bench::AtMost("relay to the other players, 99th percentile, 100 rooms of four at 4 moves/s",
                busy.relayMs99, 50, "ms");
  Bench::AtMost("moves that the server refused in those rooms", busy.resyncs, 0, "");
  Bench::AtMost("server's share of a core for those rooms", busy.serverCpuShare * 100, 50, "%");
  const tools::RoomsLoadFigures crowd =
      tools::RunRoomsLoad({.rooms = 1000, .movesPerSecond = 4, .seconds = 15});
  Bench::AtMost("the same for 1,000 rooms of four at 4 moves/s", crowd.relayMs99, 50, "ms");
  Bench::AtMost("moves that the server refused in those rooms", crowd.resyncs, 0, "");
  const tools::RoomsLoadFigures quiet =
      tools::RunRoomsLoad({.rooms = 100, .movesPerSecond = 1.0 / 3600, .seconds = 10});
  Bench::AtMost("server's share of a core for 100 rooms whose players only ping",
                quiet.serverCpuShare * 100, 2, "%");
}
