#pragma once

#include "match_ui/animation/in_game_animated_panel.h"
#include "match_ui/chat/chat_bubble.h"

// Quick chat: fixed phrases, which everybody reads in their own language.
class InstantMessagesManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  // By screen seat.
  VIEW_STATE(QVariantList, bubbles)

 public:
  InstantMessagesManager();

  // Sends the local player's phrase. False while the last one is still on its way or showing.
  bool GetChatOwner(const QString& englishText, const QString& arabicText);
  void SendBubble(const QString& EnglishText, const QString& ArabicText, int indexOfSender);

 private:
  void OnCreate() override;
  void HoldNextPhrase();

  bool BubblePopped = false;
  RoutineHandle release_;
};

// The catalogue's phrases, to choose from.
class InstantMessagesPanel : public InGameAnimatedPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  // Each is its English and its Arabic text.
  VIEW_STATE(QVariantList, messages)

 public:
  explicit InstantMessagesPanel(InstantMessagesManager* manager) : manager_(manager) {}

  Q_INVOKABLE void Pick(int index);

 private:
  void OnCreate() override;

  InstantMessagesManager* manager_;
};
