#pragma once

#include "engine/json.h"
#include "framework/library/object_pooler.h"
#include "framework/panels/level_three_panel.h"
#include "framework/widgets/input_field.h"
#include "social/support/support_entry.h"

// The conversation with the support team, live while it shows: the player's messages and the
// team's answers, oldest first, and a line to write a new one. Opening it marks the answers read.
class SupportConversationPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(PoolRows, messages)
  VIEW_PART(InputField, input)
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, failed)
  VIEW_STATE(bool, sending)
  // Why the last message was not sent; empty when it was.
  VIEW_STATE(QString, error)

 public:
  static constexpr int kPrepared = 12;
  // The server's bounds, told before the player is refused.
  static constexpr int kLongestMessage = 1000;

  SupportConversationPanel();

  void Show();
  // What the player's support node holds; false when it is not a conversation.
  bool ShowConversation(const Json& node);

  Q_INVOKABLE void Send();
  Q_INVOKABLE void Retry() { Follow(); }

 private:
  void Follow();
  void Sent();
  void NotSent(int status);

  ObjectPooler<SupportEntry>* pool_;
};
