#include "engine/files.h"
#include "tools/bench/bench.h"
#include "tools/bench/watched_program.h"

namespace {

QStringList GameOptions() { return {"--data", DataFolder::Path("game"), "--size", "470x1020"}; }

BENCH(FirstFrame) {
  constexpr int kRuns = 11;
  std::vector<double> bare, game;
  for (int run = 0; run < kRuns; ++run) {
    bare.push_back(WatchedProgram(WatchedProgram::BareWindow()).MillisecondsToFirstFrame());
    game.push_back(WatchedProgram("pelmora", GameOptions()).MillisecondsToFirstFrame());
  }
  const double bare_ms = Bench::Percentile(bare, 0.5), game_ms = Bench::Percentile(game, 0.5);
  Bench::AtMost(QString::asprintf("first frame (%.0f ms; a bare window %.0f ms)", game_ms, bare_ms),
                game_ms / bare_ms, 1.25, "times");
}

BENCH(StillScreen) {
  constexpr double kSettleSeconds = 8, kWatchSeconds = 5;
  WatchedProgram game("pelmora", GameOptions());
  game.MillisecondsToFirstFrame();
  game.FramesDuring(kSettleSeconds);
  const double cpu_before = game.CpuSeconds();
  Bench::AtMost("still screen: frames drawn", game.FramesDuring(kWatchSeconds), 0, "frames");
  Bench::AtMost("still screen: processor", (game.CpuSeconds() - cpu_before) / kWatchSeconds * 100,
                2, "%");
}

}  // namespace
