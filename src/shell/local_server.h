#pragma once

#include <QObject>
#include <atomic>

#include "server/server.h"

// The server inside the game's own process, with its data under the data folder. It takes its date
// from the engine, so that its deadlines keep pace with a stepped clock. Ends the process with one
// clear line if it cannot start.
class LocalServer : public QObject {
 public:
  LocalServer();

  server::Server& server() { return *server_; }

 private:
  std::atomic<qint64> now_;
  std::unique_ptr<server::Server> server_;
};
