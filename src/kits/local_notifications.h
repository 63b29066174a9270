#pragma once

#include <QString>

#include "engine/instance.h"

struct NotificationChannel {
  QString id;
  QString name;
  QString description;
  bool alert = true, badge = true, sound = true, vibrate = true;
};

struct LocalNotification {
  QString title;
  QString text;
  QString group;
  int badge = 0;
  qint64 due_unix_ms = 0;
};

// The phone's notification centre. On the desktop, whatever it would show is a line of
// "notifications.jsonl" in the data folder, and what is scheduled lasts only for the run.
class LocalNotifications : public Component, public SingletonPersistant<LocalNotifications> {
  Q_OBJECT

 public:
  enum class Permission { Pending, Granted, Denied };

  void Initialize(const NotificationChannel& channel) { channel_ = channel; }
  void Schedule(const LocalNotification& notification);
  // Withdraws what is shown or scheduled, and clears the app's badge.
  void CancelAll();
  void OpenSettings();

  int badge() const { return badge_; }

  // The player's answer to the request for permission. The desktop has nobody to ask.
  Permission permission = Permission::Granted;

 private:
  Routine Deliver(LocalNotification notification);

  NotificationChannel channel_;
  int badge_ = 0;
};
