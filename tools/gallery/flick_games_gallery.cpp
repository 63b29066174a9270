#include "engine/world.h"
#include "minigames/football/game_manager.h"
#include "minigames/moonshot/game_manager.h"
#include "tools/gallery/gallery.h"

namespace {

// A lucky shot on its first level, a second in: the layout has come in and the call-out plays.
moonshot::GameManager* OpenMoonshot(Pilot& pilot) {
  auto* game = World::Scene()->Add<moonshot::GameManager>();
  game->DebugStart();
  pilot.Advance(2.2);
  return game;
}

// Pulls the striker back from the puck by `pull` table units and holds it there.
void Aim(Pilot& pilot, gameplay::FlickGameUI& ui, gameplay::CameraController& camera,
         const QVector3D& striker, const QVector3D& towards, float pull) {
  const QSizeF view = ui.ViewSize();
  const QVector3D away = (striker - towards).normalized();
  ui.input()->Press(camera.ToView(striker, view), view);
  pilot.Advance(Clock::kFrame);
  ui.input()->Move(camera.ToView(striker + away * pull, view));
  pilot.Advance(Clock::kFrame * 2);
}

}  // namespace

// The layout has come in and the call-out plays.
GALLERY(MoonshotTurn) {
  auto* game = World::Scene()->Add<moonshot::GameManager>();
  game->DebugStart();
  pilot.Advance(1.9);
  Gallery::ShootAtOnce();
}

GALLERY(MoonshotAiming) {
  auto* game = OpenMoonshot(pilot);
  pilot.Advance(1.2);
  Aim(pilot, *game->gameUI, *game->cameraController, game->striker->Position(),
      game->targetPuck->Position(), 3.4f);
}

GALLERY(MoonshotScored) {
  auto* game = OpenMoonshot(pilot);
  game->goal->CalculateScore(game->goal->Position(), 1);
  game->gameUI->SetTotalScore(185);
  pilot.Advance(1);
}

GALLERY(MoonshotEnd) {
  auto* game = OpenMoonshot(pilot);
  game->gameUI->ShowEndScreen(2, 1260, true);
  game->gameUI->ShowOverlayText(gameplay::FlickGameUI::OverlayTextType::End);
  pilot.Advance(5.5);
}

namespace {

football::GameManager* OpenFootball(Pilot& pilot) {
  auto* game = World::Scene()->Add<football::GameManager>();
  game->DebugStart();
  pilot.Advance(2.2);
  return game;
}

}  // namespace

GALLERY(FootballTurn) { OpenFootball(pilot); }

GALLERY(FootballAiming) {
  auto* game = OpenFootball(pilot);
  pilot.Advance(1.2);
  Aim(pilot, *game->gameUI, *game->cameraController, game->striker->Position(),
      game->goal->Position(), 4);
}

// A shot into the first bumper, just after the hit: the sparks fly, its points rise, and the
// shot's score stands under the total.
GALLERY(FootballBounces) {
  auto* game = OpenFootball(pilot);
  pilot.Advance(1.2);
  const auto* bumper =
      static_cast<const football::Puck*>(game->currentPuckVariant->Children().front());
  Aim(pilot, *game->gameUI, *game->cameraController, game->striker->Position(), bumper->Position(),
      5);
  int hits = 0;
  game->striker->OnBumperHit.Subscribe(game, [&hits](int) { ++hits; });
  game->inputController->Release(game->cameraController->ToView(
      game->inputController->activePointerPos, game->gameUI->ViewSize()));
  for (int frame = 0; frame < 180 && hits == 0; ++frame) pilot.Advance(Clock::kFrame);
  pilot.Advance(0.1);
  game->striker->OnBumperHit.Unsubscribe(game);
  Gallery::ShootAtOnce();
}

GALLERY(FootballEnd) {
  auto* game = OpenFootball(pilot);
  game->gameUI->ShowEndScreen(0, 0, false);
  game->gameUI->ShowOverlayText(gameplay::FlickGameUI::OverlayTextType::End);
  pilot.Advance(5.5);
}
