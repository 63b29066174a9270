#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "engine/object_list.h"
#include "engine/routine.h"
#include "framework/panels/level_two_panel.h"
#include "framework/widgets/input_field.h"
#include "social/chat/chat_threads.h"
#include "social/chat/new_chat_ui_system.h"
#include "social/chat/threads/thread_records.h"

// The earlier public chat: it follows the list of the newest message ids and reads each message
// by its id, instead of pages of history. No button of the game opens it.
class NewChatUI : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, posts)
  VIEW_PART(InputField, input)
  VIEW_PART(ChatBanner, banner)
  VIEW_STATE(QString, title)
  VIEW_STATE(bool, loading)
  VIEW_STATE(bool, sending)
  // The view goes to the newest message when this changes.
  VIEW_STATE(int, followLatest)

 public:
  static constexpr auto MESSAGES_PATH = "Chat-Threads/Messages_V3";
  static constexpr double kPollEvery = 10;

  NewChatUI();
  static NewChatUI* Instance();

  QString MessagesId() const { return "public_chat"; }
  void ShowThread(CallBack backCallback = {}, bool shouldDequeue = false);

  Q_INVOKABLE void Send();

  // One message as its node holds it: its text, its sender as a JSON text and its time. None
  // when the node does not read so.
  static std::optional<NewThreadMessage> ReadMessage(const QString& id, const QString& json);
  // The message ids of the conversation's list, in order; what is not a text is left out.
  static QStringList ReadIds(const QString& json);

  // What the list of ids said, as the watch delivers it.
  void PopulateMessages(const QStringList& ids);
  void ReportMessage(const NewThreadMessage& message);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void DisplayThread(const QString& id, const QString& shownTitle);
  void FetchThreadMessages(const QString& threadId);
  void Display(int watch, std::vector<std::optional<NewThreadMessage>> messages);

  ChatPostRows rows_;
  ThreadReporting reporting_;
  QString displayedThreadId_;
  std::set<QString> shown_;
  // Counts the watches, so that a late reply for an earlier one is left alone.
  int watch_ = 0;
  bool startFetching_ = false;
  ChatAdPacing pacing_;
  bool setUp_ = false;
  RoutineHandle poll_;
};
