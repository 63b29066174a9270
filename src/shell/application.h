#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/view/stage.h"
#include "shell/options.h"

class LocalServer;
namespace server {
class Server;
}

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
  // The server inside this process; null when the options name another.
  server::Server* local_server();

 private:
  // First, so that it outlasts every connection to it.
  std::unique_ptr<LocalServer> local_server_;
  Engine engine_;
  Stage stage_;
};
