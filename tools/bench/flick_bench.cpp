#include "engine/files.h"
#include "engine/world.h"
#include "minigames/football/game_manager.h"
#include "minigames/moonshot/game_manager.h"
#include "server/server.h"
#include "tools/bench/bench.h"
#include "tools/bench/frame_watch.h"
#include "tools/bench/watched_program.h"
#include "tools/pilot/signed_in.h"

namespace {

constexpr double kLongestFrameMs = 50;

// Pulls the striker back from `towards` at full strength and lets go, as a finger would, a frame
// a step.
void Shoot(Pilot& pilot, gameplay::FlickGameUI& ui, gameplay::CameraController& camera,
           const QVector3D& striker, const QVector3D& towards) {
  const QSizeF view = ui.ViewSize();
  const QVector3D away = (striker - towards).normalized();
  ui.input()->Press(camera.ToView(striker, view), view);
  for (int step = 1; step <= 12; ++step) {
    pilot.Advance(Clock::kFrame);
    ui.input()->Move(camera.ToView(striker + away * (0.5f * step), view));
  }
  pilot.Advance(Clock::kFrame);
  ui.input()->Release(camera.ToView(striker + away * 6, view));
}

struct Figures {
  double opening_ms = 0;
  std::vector<double> shot_ms;
};

// Opens a game over the menu, lets its first turn come in, and plays shots into its pieces.
template <class Game>
Figures Play(Pilot& pilot, const std::function<QVector3D(Game&)>& aim, int shots) {
  Figures figures;
  Game* game = nullptr;
  {
    // The menu as the player has it before a game opens: drawn in every frame. Left undrawn, all
    // that it built meanwhile would be drawn in the opening's first frame.
    const FrameWatch menu(pilot.app().stage());
    pilot.Advance(1);
  }
  {
    const FrameWatch opening(pilot.app().stage());
    game = World::Scene()->Add<Game>();
    game->DebugStart();
    pilot.Advance(3);
    figures.opening_ms = std::ranges::max(opening.lengths);
  }
  FrameWatch watch(pilot.app().stage());
  for (int shot = 0; shot < shots; ++shot) {
    pilot.Until(
        [&] {
          return game->striker->State() == gameplay::StrikerState::InBase &&
                 !game->striker->IsMoving();
        },
        "the striker in its base", 15);
    pilot.Advance(0.6);
    watch.Clear();
    Shoot(pilot, *game->gameUI, *game->cameraController, game->striker->Position(), aim(*game));
    pilot.Advance(5);
    figures.shot_ms.insert(figures.shot_ms.end(), watch.milliseconds.begin(),
                           watch.milliseconds.end());
  }
  game->Destroy();
  pilot.Advance(1);
  return figures;
}

// Both flick games over the menu, as a player reaches them, with their contacts and sounds.
BENCH_AFTER_A_WARM_UP(FlickGames) {
  WatchedProgram bare(WatchedProgram::BareWindow());
  bare.MillisecondsToFirstFrame();

  Pilot pilot({.data_folder = DataFolder::Path()});
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  pilot.Advance(5);

  const Figures moonshot = Play<moonshot::GameManager>(
      pilot, [](moonshot::GameManager& game) { return game.targetPuck->Position(); }, 3);
  const Figures football = Play<football::GameManager>(
      pilot,
      [](football::GameManager& game) {
        // Into the first bumper, for the kicks and their sounds.
        const auto& bumpers = game.currentPuckVariant->Children();
        return bumpers.empty() ? game.goal->Position()
                               : static_cast<football::Puck*>(bumpers.front())->Position();
      },
      3);

  Bench::AtMost(QString::asprintf("Moonshot shot frame, 99th percentile (median %.2f ms)",
                                  Bench::Percentile(moonshot.shot_ms, 0.5)),
                Bench::Percentile(moonshot.shot_ms, 0.99), 4, "ms");
  Bench::AtMost(QString::asprintf("Football kick frame, 99th percentile (median %.2f ms)",
                                  Bench::Percentile(football.shot_ms, 0.5)),
                Bench::Percentile(football.shot_ms, 0.99), 4, "ms");
  Bench::AtMost(QString::asprintf("longest frame as a flick game opens (Moonshot %.0f ms)",
                                  moonshot.opening_ms),
                std::max(moonshot.opening_ms, football.opening_ms), kLongestFrameMs, "ms");
  const double game_mb = PeakMegabytesOf("self"), bare_mb = bare.PeakMegabytes();
  Bench::AtMost(
      QString::asprintf("flick games' memory (%.0f MB; a bare window %.0f MB)", game_mb, bare_mb),
      game_mb / bare_mb, 1.75, "times");
}

}  // namespace
