#pragma once

#include <QPointer>
#include <map>

#include "engine/instance.h"
#include "engine/scenes.h"
#include "menu/side/notification_views.h"

// Collects short notices as rows of the side menu, with a toast and an unread count. Those that
// arrive during a match wait for the menu. It lasts from the first menu until a sign-out.
class NotificationManager : public Component, public InstancerPersistant<NotificationManager> {
  Q_OBJECT

 public:
  using Type = Notification::NotificationType;

  // The text is shown as it is, never as markup. One with a key replaces the row of that key.
  void AddNotification(const QString& text, Type type, VoidCallback onClick = {},
                       const QString& key = {});
  // A row tells this as it starts to go.
  void RemoveNotification() { SetNotificationCounter(counter_ - 1); }

  int NotificationCounter() const { return counter_; }
  // Never below 0.
  void SetNotificationCounter(int count);
  // A notice that each menu shows again while it stands counts once until it is answered: true
  // the first time, when this raises the count.
  bool CountOnce(const QString& key);
  // A notice that can come back once it went: counted while it is not in the count already.
  void Count(const QString& key);
  // Its row went: the count drops, once.
  void Uncount(const QString& key);

 private:
  void OnCreate() override;
  void OnSceneLoaded(SceneId scene);
  void OnMessageRecieved(const QString& body, const std::map<QString, QString>& data);
  void AddNewFriend(const QString& body, const QString& profile);

  int counter_ = 0;
  // Of each notice counted once: whether it is still in the count.
  std::map<QString, bool> counted_;
  std::vector<Notification> DelayedNotifications;
  // The listed row of each key.
  std::map<QString, QPointer<NotificationElement>> keyed_;
};
