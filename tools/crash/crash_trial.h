#pragma once

#include <QProcess>

#include "tools/crash/busy_player.h"
#include "tools/pilot/remote_pilot.h"

// A new player on the way from the first launch into a paid match. At a seeded moment the client,
// the server or both get SIGKILL; both are then launched again on the folders that were left.
class CrashTrial {
 public:
  CrashTrial(int seed, QString folder);
  ~CrashTrial();

  // Throws when something acknowledged is lost, or when the next launch does not reach the menu.
  void Run();

  // Who was killed, and when.
  QString Moment() const;
  int AcknowledgedWrites() const { return busy_ ? busy_->Acknowledged() : 0; }

 private:
  enum class Victim { Client, Server, Both };

  void StartServer();
  void AwaitServer();
  void KillServer();
  void StartClient();
  void PlayUntilKilled();
  void FindWayToMenu();
  bool Succeeds(const QString& command);
  void RequireSamePlayer();

  QString folder_;
  Victim victim_;
  int step_;  // -1 is the server's own start.
  int delay_ms_;

  QProcess server_;
  QString address_;
  std::optional<RemotePilot> client_;
  std::optional<BusyPlayer> busy_;
  std::string uid_;  // Once the client has shown that it is signed in.
};
