#pragma once

#include <QProcess>

#include "engine/files.h"
#include "tests/support/engine_test.h"
#include "tools/pilot/pilot.h"

// The options of an app inside the test's own process, on the test's data folder.
inline Options TestOptions(const QUrl& server = {}) {
  return {.data_folder = DataFolder::Path(), .server = server};
}

// pelmora-pilot in a process of its own: for a relaunch, a second player or a kill.
class PilotProcess {
 public:
  // `installation` names a folder inside the test's data folder.
  explicit PilotProcess(const QString& installation, const QStringList& more_options = {});
  // Quits, and fails the test if the process crashed or a view warned.
  ~PilotProcess();

  // Returns the answer's JSON; an "error" answer is thrown as a PilotError.
  Json Do(const QString& command);
  // Several commands, one after the other.
  void Play(const QStringList& commands);
  // The text of a visible item, or nothing.
  std::optional<QString> Text(const QString& name);
  void Kill();

 private:
  QProcess process_;
  bool killed_ = false;
};
