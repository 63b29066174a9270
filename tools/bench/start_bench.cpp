/*
 * Times the game's start against a bare window's, then checks that a screen left alone draws no
 * frames and takes next to no processor time. Each measurement starts a WatchedProgram of its own,
 * which is killed when it goes out of scope.
 */
#include "engine/files.h"
#include "tools/bench/bench.h"
#include "tools/bench/watched_program.h"
#include "tools/pilot/signed_in.h"

namespace {

QStringList GameOptions(const QString& installation = "game") {
  return {"--data", DataFolder::Path(installation), "--size", "470x1020"};
}

BENCH(FirstFrame) {
  constexpr int kRuns = 11;
  std::vector<double> bare, game;
  for (int run = 0; run < kRuns; ++run) {
    // The two take turns, so a slow spell of the machine falls on both medians. Each temporary
    // ends with its statement, so they don't compete for the processor.
    bare.push_back(WatchedProgram(WatchedProgram::BareWindow()).MillisecondsToFirstFrame());
    game.push_back(WatchedProgram("pelmora", GameOptions()).MillisecondsToFirstFrame());
  }
  const double bare_ms = Bench::Percentile(bare, 0.5), game_ms = Bench::Percentile(game, 0.5);
  Bench::AtMost(QString::asprintf("first frame (%.0f ms; a bare window %.0f ms)", game_ms, bare_ms),
                game_ms / bare_ms, 1.25, "times");
}

void WatchAtRest(const QString& screen, const QStringList& options, double settleSeconds) {
  constexpr double kWatchSeconds = 5;
  WatchedProgram game("pelmora", options);
  game.MillisecondsToFirstFrame();
  game.FramesDuring(settleSeconds);
  const double cpu_before = game.CpuSeconds();
  Bench::AtMost(screen + ": frames drawn", game.FramesDuring(kWatchSeconds), 0, "frames");
  // FramesDuring above did the waiting, so this difference spans its 5 s: 0.1 s of processor time
  // gives 0.1 / 5 * 100 = 2 %, the limit.
  Bench::AtMost(screen + ": processor", (game.CpuSeconds() - cpu_before) / kWatchSeconds * 100, 2,
                "%");
}

BENCH(StillScreen) { WatchAtRest("still screen", GameOptions(), 8); }

BENCH(StillHomeScreen) {
  {
    RemotePilot first_run(GameOptions("guest"));
    SignInAsGuest(first_run, "Sami");
    first_run.Quit();
  }
  // A new player's main button beckons for some seconds first.
  WatchAtRest("home screen", GameOptions("guest"), 18);
}

}  // namespace
