#include "shell/local_server.h"

#include "engine/engine.h"
#include "engine/files.h"
#include "shell/options.h"

LocalServer::LocalServer() : now_(Clock::UnixMs()) {
  Engine::FrameEnded.Subscribe(this, [this] { now_ = Clock::UnixMs(); });
  try {
    server_ = std::make_unique<server::Server>(
        server::Options{.dataFolder = DataFolder::Path("server").toStdString(),
                        .contentFolder = Content::Path().toStdString(),
                        .now = [this] { return now_.load(); }});
  } catch (const std::runtime_error& error) {
    ExitWithError(QString("The local server cannot start: ") + error.what());
  }
}
