/*
 * Measures the frame time and peak memory of matches that a pilot plays. Both benchmarks first
 * choose a demanding battleground through ThemeWithMost, then play a long match on it with Play.
 * MatchFrame chooses by playing a short match on each shipped battleground, with LeaveMatch
 * between them, while MatchMemory chooses by the size of the pictures and compares the process's
 * peak with that of a bare window.
 */
#include <QDirIterator>
#include <QImageReader>

#include "app/game_statics.h"
#include "engine/files.h"
#include "game/looks/unlockables.h"
#include "game/match_setup.h"
#include "game/seats/player.h"
#include "tools/bench/bench.h"
#include "tools/bench/frame_watch.h"
#include "tools/bench/watched_program.h"
#include "tools/pilot/signed_in.h"
#include "tools/pilot/table_commands.h"

namespace {

constexpr double kGlanceSeconds = 2;
constexpr double kPlaySeconds = 60;

// A training match that the pilot plays. Returns the frames from the first turn on.
std::vector<double> Play(Pilot& pilot, const BattlegroundStats& theme, double seconds) {
  GameStatics::ResetValues();
  LoadMatchScene({.complex = true, .offline = true, .theme = theme.Id});
  pilot.Advance(Clock::kFrame);
  pilot.Until([] { return Player::At(0) && Player::At(0)->myTurn; }, "the first turn", 120);

  FrameWatch watch(pilot.app().stage());
  // Everything is uploaded in the first frame, which a player spends behind the loading screen.
  pilot.Advance(Clock::kFrame);
  // Dropping the upload frame matters most in short plays, where one long frame would weigh
  // heavily on a high percentile.
  watch.milliseconds.clear();
  SetAutoplay(pilot, true);
  pilot.Advance(seconds);
  SetAutoplay(pilot, false);
  return watch.milliseconds;
}

void LeaveMatch(Pilot& pilot) {
  Scenes::Load(SceneId::Main);
  pilot.Advance(0.1);
}

// The map sorts by the measure, so its last entry is the largest; on a tie the later theme
// replaces the earlier. Calls measure once per theme, which matters when that plays a match. There
// must be at least one theme, and the result points into the shipped list.
const BattlegroundStats& ThemeWithMost(
    const std::function<double(const BattlegroundStats&)>& measure) {
  std::map<double, const BattlegroundStats*> ranked;
  for (const BattlegroundStats& theme : Unlockables::Shipped().Battlegrounds) {
    ranked[measure(theme)] = &theme;
  }
  return *ranked.rbegin()->second;
}

// Counts pixels rather than file bytes, since compression hides how much a decoded picture takes:
// two pictures of 1024 by 1024 give 2,097,152. The reader gets a PNG's size without decoding it.
double PixelsOf(const BattlegroundStats& theme) {
  double pixels = 0;
  QDirIterator pictures(Content::Path("art/themes/" + theme.boardTemplate), {"*.png"}, QDir::Files,
                        QDirIterator::Subdirectories);
  while (pictures.hasNext()) {
    const QSize size = QImageReader(pictures.next()).size();
    pixels += size.width() * size.height();
  }
  return pixels;
}

BENCH(MatchFrame) {
  Pilot pilot({.data_folder = DataFolder::Path()});
  const BattlegroundStats& busiest = ThemeWithMost([&](const BattlegroundStats& theme) {
    // In so short a play a single slow frame would shift a high percentile but hardly the median.
    const double median = Bench::Percentile(Play(pilot, theme, kGlanceSeconds), 0.5);
    LeaveMatch(pilot);
    return median;
  });
  const std::vector<double> frames = Play(pilot, busiest, kPlaySeconds);
  Bench::AtMost(
      QString::asprintf("match frame, 99th percentile (%s; median %.2f ms)",
                        qPrintable(busiest.boardTemplate), Bench::Percentile(frames, 0.5)),
      Bench::Percentile(frames, 0.99), 4, "ms");
}

// With the local server in the process, and by way of the sign-in and the menu, as a player has it.
BENCH(MatchMemory) {
  WatchedProgram bare(WatchedProgram::BareWindow());
  bare.MillisecondsToFirstFrame();

  Pilot pilot({.data_folder = DataFolder::Path()});
  pilot.app().Launch();
  {
    // The inner scope ends this watch before Play starts its own on the same stage.
    const FrameWatch drawn(pilot.app().stage());
    SignInAsGuest(pilot, "Sami");
  }
  // Chosen from the files alone: playing other themes first could raise the peak that is read
  // below.
  const BattlegroundStats& largest = ThemeWithMost(PixelsOf);
  Play(pilot, largest, kPlaySeconds);
  const double game_mb = PeakMegabytesOf("self"), bare_mb = bare.PeakMegabytes();
  Bench::AtMost(QString::asprintf("match memory (%s %.0f MB; a bare window %.0f MB)",
                                  qPrintable(largest.boardTemplate), game_mb, bare_mb),
                game_mb / bare_mb, 1.75, "times");
}

}  // namespace
