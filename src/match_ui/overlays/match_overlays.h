#pragma once

#include "engine/instance.h"
#include "match_ui/camera/camera_manager.h"
#include "match_ui/chat/emoji_manager.h"
#include "match_ui/chat/in_game_chat.h"
#include "match_ui/chat/instant_messages.h"
#include "match_ui/gifts/in_game_gifts_manager.h"
#include "match_ui/gifts/in_game_gifts_panel.h"

// The ways to talk during a match, with the buttons that open their panels, one at a time.
class MatchOverlays : public Component, public Instancer<MatchOverlays> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_PART(InstantMessagesPanel, phrasesPanel)
  VIEW_PART(EmojisPanel, emojisPanel)
  VIEW_PART(InGameChatPanel, chatPanel)
  VIEW_PART(InGameGiftsPanel, giftsPanel)
  VIEW_PART(InstantMessagesManager, phrases)
  VIEW_PART(EmojiManager, emojis)
  VIEW_PART(InGameGiftsManager, gifts)
  VIEW_PART(CameraManager, camera)

  VIEW_STATE(bool, offersPhrases)
  VIEW_STATE(bool, offersEmojis)
  VIEW_STATE(bool, offersChat)
  VIEW_STATE(bool, offersGifts)
  // What is left of the wait after a gift, from 1 to 0.
  VIEW_STATE(double, giftsCooldown)

 public:
  explicit MatchOverlays(TableLayout* layout);

  Q_INVOKABLE void Toggle(InGameAnimatedPanel* panel);
  void TurnAllTogglesOff();
  bool IsAnyPanelUp() const;
  void GiftsCooldown();

 private:
  void OnCreate() override;
  void RefreshButtons();
  std::array<InGameAnimatedPanel*, 4> Panels() const;
};
