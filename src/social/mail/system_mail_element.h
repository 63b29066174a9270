#pragma once

#include "engine/component.h"
#include "engine/view_state.h"
#include "social/mail/system_mail.h"

// One line of the mail list: the subject, a reward mark, and a tap that opens the letter.
class SystemMailElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mail popup adds it")
  VIEW_STATE(QString, title)
  // Never the letter itself: the line only hints that there is more.
  VIEW_STATE(QString, body)
  VIEW_STATE(bool, rewardIcon)
  // Not opened on this device yet.
  VIEW_STATE(bool, unread)

 public:
  using OnClick = std::function<void(const QString&, const SystemMail&)>;

  void Set(const QString& id, const SystemMail& message, OnClick onClick);
  Q_INVOKABLE void Tap();

  const QString& id() const { return id_; }

 private:
  QString id_;
  SystemMail message_;
  OnClick onClick_;
};
