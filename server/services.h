#pragma once

#include <random>

#include "server/accounts/accounts.h"
#include "server/accounts/throttle.h"
#include "server/admin.h"
#include "server/base/fault_share.h"
#include "server/base/sql.h"
#include "server/base/word_filter.h"
#include "server/database/database.h"
#include "server/files/file_storage.h"
#include "server/functions/functions.h"
#include "server/net/network.h"
#include "server/net/router.h"
#include "server/pushes.h"
#include "server/server.h"

namespace server {

// Everything that a running server is made of. It is used on the server's thread only.
//
// A service is a function `AddSomething(Services&)`, called from the constructor, that registers
// its routes with `router`, its cloud functions with `functions` and its commands with `admin`.
// State of its own lives in a shared_ptr that those handlers capture.
struct Services {
  Services(const Options& options, Network& network);

  std::int64_t Now() const { return options.now(); }
  // Uniform, both ends included. For drops and ids, not for secrets.
  std::int64_t RandomBetween(std::int64_t lowest, std::int64_t highest);

  const Options& options;
  Network& network;
  Sql sql;
  RequestLog log;
  Database database;
  Accounts accounts;
  FileStorage storage;
  Pushes pushes;
  std::mt19937_64 random;
  // The clients' database writes that are refused as if the server were overloaded.
  FaultShare failingWrites;
  Throttles throttles;
  WordFilter words;
  Functions functions;
  Admin admin;
  Router router;
};

}  // namespace server
