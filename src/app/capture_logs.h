#pragma once

#include <QKeyCombination>
#include <optional>

#include "app/file_log_handler.h"
#include "engine/instance.h"

// Keeps the log files, and sends them to support: on Ctrl+Shift+L, from the help entry, and when
// the launch is stuck.
class CaptureLogs : public Component, public InstancerPersistant<CaptureLogs> {
  Q_OBJECT

 public:
  // Stores both files as `name` in the player's folder. `onComplete` hears of this run's file.
  static void TryUploadLogs(const QString& name, BooleanCallback onComplete);
  static void UploadLogs() { TryUploadLogs("player", {}); }

 private:
  void OnCreate() override;
  void OnDestroy() override { handler_.reset(); }
  void OnKey(QKeyCombination key);

  std::optional<FileLogHandler> handler_;
  double lastGestureTime_ = 0;
};
