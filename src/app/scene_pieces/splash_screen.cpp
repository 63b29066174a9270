/*
 * Waits until three seconds have passed or the player skips, then loads the main scene and raises
 * the loading flag.
 */
#include "app/scene_pieces/splash_screen.h"

#include "engine/clock.h"
#include "engine/scenes.h"

namespace {
constexpr double kFilmSeconds = 3;
}

Routine SplashScreen::Play() {
  const double end = Clock::Time() + kFilmSeconds;
  co_await Until([this, end] { return skipped_ || Clock::Time() >= end; });
  co_await Seconds(0.01);
  Scenes::Load(SceneId::Main);
  set_loading(true);
}
