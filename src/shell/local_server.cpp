/*
 * Makes the server either ahead, on a thread of its own, or at the moment the object is built.
 * StartAhead parks the pending start in a static slot; the constructor empties that slot, or
 * begins a deferred start if there is none, and waits for the result.
 */
#include "shell/local_server.h"

#include <future>
#include <optional>

#include "engine/engine.h"
#include "engine/files.h"
#include "shell/options.h"

namespace {

struct Start {
  std::shared_ptr<std::atomic<qint64>> now;
  std::future<std::unique_ptr<server::Server>> server;
};

std::optional<Start>& StartedAhead() {
  static std::optional<Start> started;
  return started;
}

Start Begin(std::launch how) {
  auto now = std::make_shared<std::atomic<qint64>>(Clock::UnixMs());
  server::Options options{.dataFolder = DataFolder::Path("server").toStdString(),
                          .contentFolder = Content::Path().toStdString(),
                          .now = [now] { return now->load(); }};
  return {now, std::async(how, [options = std::move(options)] {
            return std::make_unique<server::Server>(options);
          })};
}

}  // namespace

void LocalServer::StartAhead() { StartedAhead() = Begin(std::launch::async); }

LocalServer::LocalServer() {
  Start start =
      StartedAhead() ? *std::exchange(StartedAhead(), std::nullopt) : Begin(std::launch::deferred);
  now_ = start.now;
  // The server's date callback shares this atomic, so it reads the time of the last ended frame
  // without calling the engine's clock itself.
  Engine::FrameEnded.Subscribe(this, [now = now_] { *now = Clock::UnixMs(); });
  try {
    server_ = start.server.get();
  } catch (const std::runtime_error& error) {
    ExitWithError(QString("The local server cannot start: ") + error.what());
  }
}
