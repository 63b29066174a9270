#pragma once

#include <QKeyCombination>
#include <optional>

#include "app/file_log_handler.h"
#include "app/multi_finger_tap_gesture.h"
#include "engine/instance.h"

// Keeps the log files, and sends them to support: on a short tap of four fingers (or Ctrl+Shift+L
// where there is no touch screen), from the help entry, and when the launch is stuck.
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
  // Says so when they have reached support.
  void SendAsked();

  std::optional<FileLogHandler> handler_;
  MultiFingerTapGesture fingerTapGesture_;
  double lastGestureTime_ = 0;
};
