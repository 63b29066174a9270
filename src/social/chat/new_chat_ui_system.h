#pragma once

#include <set>

#include "engine/object_list.h"
#include "framework/panels/level_two_panel.h"
#include "framework/widgets/input_field.h"
#include "social/chat/thread_post.h"

// The public chat: its history, newest page first and older pages as the reader drags to the top,
// each new message as it comes, and a line to write one. The view follows the newest message while
// the reader is near the bottom.
class NewChatUISystem : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, posts)
  VIEW_PART(InputField, input)
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, failed)
  VIEW_STATE(bool, sending)
  // The view goes to the newest message when this changes.
  VIEW_STATE(int, followLatest)

 public:
  static constexpr double kClearFetchingAfter = 1;
  static constexpr double kRefreshTimeEvery = 15;

  NewChatUISystem();

  // From the home screen's chat buttons.
  static void Open();
  // Loads the history and follows the newest message from the menu's start, so that the home
  // screen shows it before the chat is first opened.
  static void StartPublicChat();

  QString MessagesId() const { return "public_chat"; }
  // Every new message of the public chat, for the home screen.
  static inline Event<const NewThreadMessage&> OnPublicLastMessageUpdated;

  // The view asks for an older page when the reader has dragged near the top.
  Q_INVOKABLE void FetchMessages();
  Q_INVOKABLE void Send();
  Q_INVOKABLE void Retry() { Init(); }

  // Newest first is false: older pages go above what is shown.
  void AddMessageToList(const NewThreadMessage& message, bool setAsLast);
  void OnLiveMessage(const NewThreadMessage& message);
  // The view says where the reader is: within 150 px of the newest message, or reading above.
  Q_INVOKABLE void SetNearBottom(bool near) { nearBottom_ = near; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Init();
  void Subscribe();
  void AddMessages(int load, const NewFetchThreadMessagesResponse& page);
  void RefreshTimes();
  void Post(const QString& text);
  void NotPosted(const QString& text);

  std::set<QString> addedMessegesId_;
  QString nextPageKey_;
  bool startFetching_ = false;
  bool endFetching_ = false;
  // A fetch that was asked for before the latest load routine.
  int load_ = 0;
  bool requestOpen_ = false;
  bool nearBottom_ = true;
};
