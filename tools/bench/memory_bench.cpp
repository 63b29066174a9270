#include <QQuickWindow>

#include "engine/engine.h"
#include "engine/files.h"
#include "game/seats/player.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "menu/home/training_match.h"
#include "tools/bench/bench.h"
#include "tools/bench/watched_program.h"
#include "tools/pilot/signed_in.h"
#include "tools/pilot/table_commands.h"

namespace {

constexpr double kPlaySeconds = 10;

// The pilot draws only what it is asked to look at; a player's screen draws every frame, and holds
// the textures of all that it has shown.
class DrawEveryFrame : public QObject {
 public:
  explicit DrawEveryFrame(QQuickWindow& window) {
    Engine::FrameEnded.Subscribe(this, [&window] {
      QEvent draw(QEvent::UpdateRequest);
      static_cast<QObject&>(window).event(&draw);
    });
  }
};

double MegabytesNow() {
  const QString status = ReadFile("/proc/self/status").value_or("");
  return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

// With the local server in the process, as a player has it.
BENCH(MenuMemory) {
  WatchedProgram bare(WatchedProgram::BareWindow());
  bare.MillisecondsToFirstFrame();

  Pilot pilot({.data_folder = DataFolder::Path()});
  const DrawEveryFrame drawn(pilot.app().stage());
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  pilot.Advance(5);
  const double game_mb = PeakMegabytesOf("self"), bare_mb = bare.PeakMegabytes();
  Bench::AtMost(QString::asprintf("menu memory, by the sign-in (%.0f MB; a bare window %.0f MB)",
                                  game_mb, bare_mb),
                game_mb / bare_mb, 1.75, "times");
}

// From the main menu to a training match, as the menu starts one, some play, and back by the
// match's own way out.
void Trip(Pilot& pilot) {
  TrainingMatch::Start(/*complexMode=*/false);
  pilot.Until([] { return Player::At(0) && Player::At(0)->myTurn; }, "the first turn", 120);
  SetAutoplay(pilot, true);
  pilot.Advance(kPlaySeconds);
  SetAutoplay(pilot, false);
  InGameUIManager::Instance()->LeaveGame();
  AwaitMenu(pilot);
  pilot.Advance(2);
}

BENCH(MemoryOverTrips) {
  constexpr int kFirst = 2, kLast = 20;
  Pilot pilot({.data_folder = DataFolder::Path()});
  const DrawEveryFrame drawn(pilot.app().stage());
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  for (int trip = 0; trip < kFirst; ++trip) Trip(pilot);
  const double first_mb = MegabytesNow();
  for (int trip = kFirst; trip < kLast; ++trip) Trip(pilot);
  const double last_mb = MegabytesNow();
  Bench::AtMost(QString::asprintf("memory in the menu after %d matches (%.0f MB; after %d %.0f MB)",
                                  kLast, last_mb, kFirst, first_mb),
                (last_mb / first_mb - 1) * 100, 5, "%");
}

}  // namespace
