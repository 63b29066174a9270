#pragma once

#include <QObject>
#include <atomic>
#include <memory>

#include "server/server.h"

// The server inside the game's own process, with its data under the data folder. It takes its date
// from the engine, so that its deadlines keep pace with a stepped clock. Ends the process with one
// clear line if it cannot start.
class LocalServer : public QObject {
 public:
  // Begins the start of the server that the next LocalServer takes, on a thread of its own: the
  // game calls it before it connects to the window system, which takes as long as reading the
  // server's data, so that its first frame waits for neither one after the other. Call once the
  // data folder is open.
  static void StartAhead();

  LocalServer();

  server::Server& server() { return *server_; }

 private:
  std::shared_ptr<std::atomic<qint64>> now_;
  std::unique_ptr<server::Server> server_;
};
