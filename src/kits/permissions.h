#pragma once

#include <QSet>
#include <QString>

#include "engine/main_queue.h"

// The phone's runtime permissions. The desktop grants each a frame after it was asked for.
class Permissions {
 public:
  static constexpr const char* kMicrophone = "microphone";

  // For a test of a player who says no.
  static inline bool Refusing = false;

  static bool IsGranted(const QString& name) { return granted_.contains(name); }
  static void Request(const QString& name) {
    if (!Refusing) MainQueue::Post(AppOwner(), [name] { granted_.insert(name); });
  }

 private:
  static inline QSet<QString> granted_;
};
