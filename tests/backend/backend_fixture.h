#pragma once

#include <atomic>
#include <optional>

#include "engine/json.h"
#include "server/server.h"
#include "tests/framework/log_spy.h"
#include "tests/support/engine_test.h"

// Collects what a callback is given.
template <class T>
struct Heard : std::vector<T> {
  template <class Argument = const T&>
  Callback<Argument> Receiver(QObject* owner = AppOwner()) {
    return {owner, [this](Argument value) { this->push_back(value); }};
  }
};

// Counts the calls of a callback without arguments.
struct Calls {
  VoidCallback Receiver() {
    return {AppOwner(), [this] { ++count; }};
  }
  int count = 0;
};

// The started backend against a real server. Every test ends by searching the logs for secrets.
class BackendTest : public EngineTest {
 protected:
  BackendTest();
  void TearDown() override;

  void StartBackend();
  // Forgets all that lives in memory, as quitting does, and starts again on the same data folder.
  void Relaunch();
  void StartServer();
  void SignInAsGuest();
  static QString Token();

  // The signed-in player's node, or a location under it.
  static QString Own(const QString& path = {});
  Json Stored(const QString& path);
  void Store(const QString& path, const QString& json);
  QString Admin(const QStringList& command);

  // Like `RunUntil`, but leaves the server wall time to send what nobody asked for.
  [[nodiscard]] static bool Await(const std::function<bool()>& condition);
  // Long enough for whatever would have come.
  static void Settle();

  const QStringList& Log();
  static std::vector<Json> Journal(const QString& file_name);

  std::optional<server::Server> server_;
  std::atomic<qint64> server_clock_ahead_ms_ = 0;
  QStringList secrets_;

 private:
  LogSpy spy_;
  QStringList log_;
  QUrl address_;
};
