#pragma once

#include "base/menu_links.h"
#include "engine/screen.h"
#include "engine/tween.h"

struct Notification {
  using NotificationType = MenuLinks::NoticeType;

  QString Icon() const;

  QString Text;
  NotificationType type = NotificationType::Messaging;
  VoidCallback onClick;
  // A notice with a key takes the place of the one of that key still listed, as one inviter's
  // invitations take one row.
  QString key = {};
};

// A row of the side menu's notification list.
class NotificationElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The notification manager adds it")
  VIEW_STATE(QString, text)
  VIEW_STATE(QString, icon)
  VIEW_STATE(bool, read)
  // The read look: of the text, icon and cross, and of the background.
  VIEW_STATE(QColor, readPrimary)
  VIEW_STATE(QColor, readAccent)
  // The two steps of its going, each from 0 to 1.
  VIEW_STATE(double, slide)
  VIEW_STATE(double, collapse)

 public:
  explicit NotificationElement(const Notification& notice);
  // Takes the read look, in the hue of the player's segment where it has one.
  void Disable();
  Q_INVOKABLE void Tap() { onClick_(); }
  Q_INVOKABLE void Delete();

 private:
  Routine Leave();

  VoidCallback onClick_;
  bool deleted_ = false;
};

// Announces a new notification at the top of the screen.
class NotificationPopUpElement : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The side menu adds it")
  VIEW_STATE(QString, text)
  VIEW_STATE(QString, icon)
  // 0 above the screen, 1 in place.
  VIEW_STATE(double, slide)

 public:
  NotificationPopUpElement() : Screen(Layer::Toast, false) {}
  // `callback` runs once, when it has gone.
  void Show(const Notification& notice, VoidCallback callback);
  Q_INVOKABLE void Hide();

 private:
  VoidCallback callback_;
  RoutineHandle auto_hide_;
  bool up_ = false;
};
