#pragma once

#include "engine/files.h"
#include "tests/support/engine_test.h"
#include "tools/pilot/remote_pilot.h"

// The options of an app inside the test's own process, on the test's data folder.
inline Options TestOptions(const QUrl& server = {}) {
  return {.data_folder = DataFolder::Path(), .server = server};
}

// pelmora-pilot in a process of its own: for a relaunch, a second player or a kill.
class PilotProcess : public RemotePilot {
 public:
  // `installation` names a folder inside the test's data folder.
  explicit PilotProcess(const QString& installation, const QStringList& more_options = {})
      : RemotePilot(QStringList{"--data", DataFolder::Path(installation)} + more_options) {}
  ~PilotProcess() { EXPECT_TRUE(Quit()) << "the process crashed, or a view warned"; }
};
