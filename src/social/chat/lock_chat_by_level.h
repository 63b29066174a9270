#pragma once

#include <QtQml/qqml.h>

#include <QObject>

#include "engine/view_state.h"

// The lock drawn over a way into the chat while the player is below the level from which the
// chat may be written in, in both languages.
class LockChatByLevel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A chat entry makes it")
  VIEW_STATE(bool, locked)
  VIEW_STATE(QString, englishText)
  VIEW_STATE(QString, arabicText)

 public:
  explicit LockChatByLevel(QObject* parent = nullptr);

  // Whenever the lock shows: the level may have risen, or onboarding have been switched off.
  Q_INVOKABLE void Refresh();
  static int UnlockLevel();
};
