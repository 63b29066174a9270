#pragma once

#include <QSet>

#include "engine/component.h"
#include "engine/instance.h"
#include "social/mail/system_mail.h"

// Keeps the signed-in player's system mail live from the first time the menu asks for it, until the
// menu is left. It never writes the mail: marking it read and granting its rewards are the server's
// work. Which letters this device has opened is only remembered for the unread marks.
class SystemMailHandler : public Component, public SingletonPersistant<SystemMailHandler> {
  Q_OBJECT

 public:
  // Starts the live read the first time; until its first delivery the mail is empty.
  static const std::optional<SystemMailBox>& GetMessages();
  // Once per signed-in player; later calls do nothing.
  static void InitializeSystemMailHandler();

  static bool IsOpened(const QString& id);
  static void MarkOpened(const QString& id);
  // The letters not opened on this device.
  static int UnreadCount();

  // After every delivery, with the new mail (nullopt for none).
  static inline Event<const std::optional<SystemMailBox>&> OnMessagesUpdated;
  static inline Event<int> UnreadCountChanged;

 private:
  void Deliver(const QString& text);
  QString OpenedKey() const;

  QString uid_;
  std::optional<SystemMailBox> mailMessages_ = SystemMailBox{};
  QSet<QString> opened_;
};
