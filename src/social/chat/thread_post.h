#pragma once

#include <QtQml/qqml.h>

#include <QColor>
#include <QObject>
#include <functional>

#include "base/social/chat_records.h"
#include "engine/view_state.h"

// One message of a chat as a post: the sender's avatar and name, the text as typed, how long ago
// it was written, and the sender's bubble and name colours. The player's own posts stand on the
// other side and carry no report button.
class ThreadPostParent : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A chat screen adds it")
  VIEW_STATE(QString, MessageId)
  VIEW_STATE(QString, UserId)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(QString, name)
  VIEW_STATE(QString, text)
  VIEW_STATE(QString, timeAgo)
  VIEW_STATE(bool, isLocal)
  // A message of the catalogue's administrators, in their own style and without a profile.
  VIEW_STATE(bool, isAdmin)
  VIEW_STATE(bool, reportable)
  // A post of the guild's chat, on which the guild's leader has actions instead of the report.
  VIEW_STATE(bool, isGuildMessage)
  VIEW_STATE(bool, hasActions)
  // The sender's bubble and name colours, unless the template keeps its own.
  VIEW_STATE(bool, styled)
  VIEW_STATE(QColor, backColor)
  VIEW_STATE(QColor, backColor2)
  VIEW_STATE(QColor, borderColor)
  VIEW_STATE(QColor, messageColor)
  VIEW_STATE(QColor, timestampColor)
  VIEW_STATE(QColor, nameColor)
  VIEW_STATE(bool, shiny)

 public:
  explicit ThreadPostParent(QObject* parent = nullptr, bool isGuildMessage = false)
      : QObject(parent) {
    set_isGuildMessage(isGuildMessage);
  }

  void SetThreadPost(bool isLocal, const NewThreadMessage& message,
                     std::function<void()> reportMessageAction);
  // Again with what it was given, as the leader or the mutes may have changed.
  void ResetThreadPost() { SetThreadPost(isLocal(), message_, reportMessageAction_); }
  void RefreshTime();
  const NewThreadMessage& Message() const { return message_; }

  // Asks to be sure, then hides the post at once and runs the report.
  Q_INVOKABLE void Report();
  // The leader's actions, pointing at the button at `anchor` in the window.
  Q_INVOKABLE void ShowActions(const QRectF& anchor);
  Q_INVOKABLE void OpenProfile();

 private:
  NewThreadMessage message_;
  std::function<void()> reportMessageAction_;
};
