#pragma once

#include "engine/screen.h"
#include "framework/widgets/effects/hsv_effect.h"
#include "match_ui/animation/panel.h"

// Two tabs, for chat and for emoji. The chat page shows either the phrases or, as it does at first
// for a spectator, what was said so far. No scene holds it now.
class ToggleMenu : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_PART(HSVEffect, chatImages)
  VIEW_PART(HSVEffect, emojiImages)
  VIEW_PART(MessagePanel, chatPanel)
  VIEW_PART(MessagePanel, emojiPanel)
  VIEW_PART(MessagePanel, popUpChat)
  VIEW_PART(MessagePanel, oldChat)

 public:
  ToggleMenu();

  Q_INVOKABLE void ChatPanelIn();
  Q_INVOKABLE void EmojiPanelIn();
  Q_INVOKABLE void PopUpChatIn(bool toggleValue);
  Q_INVOKABLE void OldChatIn(bool toggleValue);

 private:
  void OnStart() override;
};
