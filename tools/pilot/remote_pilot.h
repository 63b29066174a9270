#pragma once

#include <QProcess>

#include "tools/pilot/pilot.h"

// pelmora-pilot in a process of its own, offscreen.
class RemotePilot {
 public:
  // Its log goes to `log_file`, or else to this process's standard error.
  explicit RemotePilot(const QStringList& options, const QString& log_file = {});
  ~RemotePilot() { Kill(); }

  // Returns the answer's JSON; an "error" answer is thrown as a PilotError.
  Json Do(const QString& command);
  // `Do` in two halves, so that several pilots can work at once.
  void Send(const QString& command);
  Json Answer();
  // Several commands, one after the other.
  void Play(const QStringList& commands);
  // The text of a visible item, or nothing.
  std::optional<QString> Text(const QString& name);

  bool IsRunning() const { return process_.state() != QProcess::NotRunning; }
  // False if it crashed, or if a view warned.
  bool Quit();
  void Kill();

 private:
  QProcess process_;
  QString last_command_;
  bool killed_ = false;
};
