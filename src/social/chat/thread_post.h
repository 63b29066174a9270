#pragma once

#include <QtQml/qqml.h>

#include <QColor>
#include <QObject>
#include <functional>

#include "base/social/chat_records.h"
#include "engine/view_state.h"
#include "framework/library/object_pooler.h"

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

// The posts of a chat screen's list: each message becomes a post, which is reused once the list
// drops it, and a reported post leaves the list at once.
class ChatPostRows {
 public:
  static constexpr int kPrePooled = 15;

  // The posts go into `list`, which the screen shows, and are children of it.
  ChatPostRows(ObjectList* list, bool isGuildMessage = false);

  // At `index`, or last when it is -1. `onReport` follows the post's leaving the list.
  ThreadPostParent* Add(const NewThreadMessage& message, std::function<void()> onReport,
                        int index = -1);
  void Drop(ThreadPostParent* post);
  void Clear() { pool_.GiveAll(*list_); }
  // Drops the oldest posts beyond `limit`; none when it is 0 or below.
  void KeepNewest(int limit);
  void RefreshTimes();
  // Fills every post again with its message.
  void ResetAll();
  const RowPool<ThreadPostParent>& pool() const { return pool_; }

 private:
  ObjectList* list_;
  RowPool<ThreadPostParent> pool_;
};
