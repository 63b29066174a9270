#pragma once

#include <QDateTime>
#include <map>

#include "engine/instance.h"

// Push messages and local notifications. It registers this device's push token under the player's
// profile, and passes incoming messages on. The token never goes into a log.
class CloudMessaging : public Component, public SingletonPersistant<CloudMessaging> {
  Q_OBJECT

 public:
  using Data = std::map<QString, QString>;

  static void Initialize();
  // Does nothing without a token or a signed-in player; every profile load calls it again.
  static void LinkToAccount();
  static void UnlinkTokenFromAccount();

  static Routine PromptForPush(VoidCallback onComplete);
  static void InitMobileNotifications();
  static void ScheduleNotification(const QString& title, const QString& text,
                                   const QDateTime& when);
  static void OneSignalSetTag(const Data& tags);

  void FetchToken();

  static inline Event<const QString& /*token*/> OnTokenRecieved;
  // Only for a message that carries a notification. The data's "Type" says what it is about.
  static inline Event<const QString& /*title*/, const QString& /*body*/, const Data&>
      OnMessageRecieved;

 private:
  void ListenToKit();
  // Empty while there is no token or nobody to register it for.
  QString TokenLocation() const;

  QString token_;
  QString tokenErr_;
};
