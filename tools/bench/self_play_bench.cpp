#include <QElapsedTimer>
#include <sstream>

#include "engine/clock.h"
#include "framework/library/vl_debug_logger.h"
#include "tools/bench/bench.h"
#include "tools/selfplay/self_play.h"

BENCH(SelfPlay) {
  constexpr int kMatches = 12;
  VlDebugLogger::ForceOn = false;
  // The time on screen is that of the same matches at the screen's frame rate.
  double onScreen = 0;
  double taken = 0;
  for (int i = 0; i < kMatches; ++i) {
    SelfPlayMatch match{.seed = std::uint64_t(i), .complex = i % 2 == 1};
    std::ostringstream transcript;
    QElapsedTimer timer;
    timer.start();
    PlayMatch(match, transcript);
    taken += timer.nsecsElapsed() / 1e9;

    match.frame = Clock::kFrame;
    onScreen += PlayMatch(match, transcript).gameSeconds;
  }
  Bench::AtLeast("self-play against the screen", onScreen / taken, 1000, "times");
}
