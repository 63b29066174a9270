#pragma once

#include <atomic>

#include "engine/random.h"
#include "server/server.h"
#include "tools/pilot/pilot.h"

// A player who taps whatever can be tapped, presses Back, drags cards and lets time pass, all at
// random from a seed, while the local server fails a share of the calls and cuts the connection
// now and then. Every so often Back and the close buttons must lead home again.
class Monkey {
 public:
  struct Settings {
    int steps = 300;
    quint64 seed = 1;
    int failing_percent = 20;  // Of the cloud function calls.
    int home_every = 50;       // Steps between two checks of the way home.
    bool verbose = false;      // Prints each action.
  };

  // `folder` holds the app's data and the server's, in a folder of its own.
  Monkey(const Settings& settings, const QString& folder);
  ~Monkey();

  // Throws std::runtime_error on a crash-free fault: a view's warning, or no way home.
  void Run();

  // The steps taken so far, and the last few actions, for the report of a fault.
  int Step() const { return step_; }
  QString Recent() const { return recent_.join('\n'); }

 private:
  void Launch();
  void Act();
  void TapSomething();
  void DragCard();
  void CutConnection();
  void Settle();
  void CheckWarnings();
  void CheckVeil();
  void GoHome();
  bool AwaitChange(const QString& before);
  bool LeadOn(const QStringList& names);
  bool AtHome();
  QString Fingerprint();
  QStringList Tappable();
  [[noreturn]] void Fail(const QString& reason);
  void Note(const QString& action);

  void KeepServerInStep();

  Settings settings_;
  Random random_;
  std::atomic<qint64> date_;  // The server's, which follows the app's clock.
  double last_tick_ = 0;
  server::Server server_;
  Options options_;
  std::optional<Pilot> pilot_;
  int step_ = 0;
  double veil_since_ = -1;
  QStringList recent_;
};
