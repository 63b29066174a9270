#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/view/stage.h"
#include "kits/voice/voice_kit.h"
#include "shell/options.h"

class LiveLoop;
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
  // Shows the window, and launches once its backdrop has been drawn: the title screen's views and
  // pictures load behind that. The live loop then steps the engine.
  void Open();

  Stage& stage() { return stage_; }
  // The server inside this process; null when the options name another.
  server::Server* local_server();

 private:
  // First, so that it outlasts every connection to it.
  std::unique_ptr<LocalServer> local_server_;
  std::unique_ptr<VoiceKit> voice_kit_;
  Engine engine_;
  Stage stage_;
  std::unique_ptr<LiveLoop> live_loop_;
};
