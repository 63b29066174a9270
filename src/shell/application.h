#pragma once

#include "engine/engine.h"
#include "engine/view/stage.h"
#include "shell/options.h"

// The whole game, put together: engine, window, kits and scenes. Whoever makes it steps the engine.
class Application {
 public:
  static constexpr QSize kPhoneSize{470, 1020};

  explicit Application(const Options& options);
  ~Application();

  // Loads the sign-in scene, from which the start-up chain runs. Without this call the app stands
  // ready with an empty scene, which is how the gallery and tests of one screen use it.
  void Launch();

  Stage& stage() { return stage_; }

 private:
  Engine engine_;
  Stage stage_;
};
