#pragma once

#include <memory>

#include "minigames/mini_game_panel_base.h"

// A web game's panel: it reads the game's config and opens its page in the web view host; closing
// the page closes the panel.
class WebViewMiniGamePanel : public MiniGamePanelBase {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mini-games section makes it")
  VIEW_STATE(bool, failed)

 public:
  void Init(const QString& miniGameId) override;
  void ShowWebView();

 private:
  std::shared_ptr<const Pelmora::MiniGames::WebViewMiniGameConfig> miniGameConfig;
};
