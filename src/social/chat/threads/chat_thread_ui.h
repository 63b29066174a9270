#pragma once

#include <set>

#include "engine/object_list.h"
#include "framework/panels/level_two_panel.h"
#include "framework/widgets/input_field.h"
#include "social/chat/new_chat_ui_system.h"
#include "social/chat/thread_post.h"
#include "social/chat/threads/thread_records.h"

// One row of the thread list: the newest poster's avatar, the title, the last message cut short,
// and how long ago the thread was opened.
class ThreadElement : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The threads chat adds it")
  VIEW_STATE(QString, threadName)
  VIEW_STATE(QString, lastMessage)
  VIEW_STATE(QString, timeStamp)
  VIEW_STATE(QString, lastUserId)
  VIEW_STATE(QString, lastUserAvatar)
  VIEW_STATE(bool, pinned)

 public:
  static constexpr int kShortestCut = 20;

  explicit ThreadElement(QObject* parent = nullptr) : QObject(parent) {}

  void SetThreadElement(const ChatThread& thread);
  // An empty text leaves the last one.
  void UpdateLastMessage(const QString& lastMessage);
  void UpdateTime();
  const ChatThread& Thread() const { return thread_; }
  // What the row was filled with: a later post changes only the last message.
  int MessageCounter() const { return thread_.MessageCounter; }

  Q_INVOKABLE void Open();

  // More than 20 characters, trimmed, are cut to 20 and " ..." follows.
  static QString Shortened(const QString& text);

 private:
  ChatThread thread_;
};

// The threads chat: a list of discussion threads, pinned ones first, with a sheet to open a new
// one. The list follows the database live while the menu lasts.
class ChatThreadUi : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, threads)
  VIEW_PART(InputField, titleInput)
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, failed)
  VIEW_STATE(bool, noThreads)
  VIEW_STATE(bool, newThreadOpen)

 public:
  static constexpr auto kThreadsPath = "Chat-Threads/Threads_V2/Threads";
  static constexpr auto kMessagesPath = "Chat-Threads/Messages_V2";
  static constexpr double kRefreshTimeEvery = 15;
  static constexpr int kPrePooledRows = 17;

  ChatThreadUi();

  // From the developer entry and the pilot.
  static void Open();

  Q_INVOKABLE void OpenNewThread() { set_newThreadOpen(true); }
  Q_INVOKABLE void CloseNewThread() { set_newThreadOpen(false); }
  Q_INVOKABLE void CreateThreadPressed();
  Q_INVOKABLE void Retry() { FetchThreads(); }

  void DisplayThread(const ChatThread& thread);
  ThreadReporting& Reporting() { return reporting_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FetchThreads();
  void OnThreadList(const std::vector<ChatThread>& list);
  void CreateThread(const QString& title);
  void RefreshTimes();

  // The list's rows, reused as threads come and go: as many as the list first holds at most.
  RowPool<ThreadElement> rows_;
  ThreadReporting reporting_;
};

// One thread opened from the threads chat: its posts, oldest at the top, followed live, and a line
// to write one unless the thread takes no posts.
class ChatThreadPanel : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, posts)
  VIEW_PART(InputField, messageInput)
  VIEW_STATE(QString, threadTitle)
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, failed)
  VIEW_STATE(bool, showInput)
  VIEW_STATE(bool, sending)
  // The view goes to the newest post when this changes.
  VIEW_STATE(int, followLatest)
  VIEW_PART(ChatBanner, banner)

 public:
  ChatThreadPanel();

  void Open(const ChatThread& thread);
  const QString& DisplayedThreadId() const { return displayed_.Id; }
  Q_INVOKABLE void SendPressed();
  Q_INVOKABLE void Retry() { FollowMessages(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FollowMessages();
  void PopulateMessages(const std::vector<QString>& ids);
  void PlaceMessages(const QString& threadId,
                     const std::vector<std::optional<ThreadMessage>>& batch);
  void ReportMessage(const ThreadMessage& message);
  void RefreshTimes();
  ThreadReporting* Reporting();

  ChatPostRows rows_;
  ChatThread displayed_;
  ChatAdPacing pacing_;
  // Ids of the open thread already asked for, and those placed.
  std::set<QString> requested_;
  std::set<QString> placed_;
};
