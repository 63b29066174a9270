#pragma once

#include <QtQml/qqmlregistration.h>

#include "engine/callback.h"
#include "engine/view_state.h"

// A button of the home screen. It does nothing until it has its action, which a lock withholds.
class HomeButton : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The home screen makes it")
  // The key of the text that names `unlockLevel`. Empty while the button is open.
  VIEW_STATE(QString, unlockText)
  VIEW_STATE(int, unlockLevel)
  VIEW_STATE(bool, indicator)

 public:
  using QObject::QObject;

  Q_INVOKABLE void Press() const { action(); }
  bool IsLocked() const { return !unlockText_.isEmpty(); }

  VoidCallback action;
};
