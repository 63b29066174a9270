/*
 * Loads a web game's config and hands its address to the shared web view host, with a callback
 * that goes one step back once the page is closed.
 */
#include "minigames/webview/web_view_mini_game_panel.h"

#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "minigames/pelmora_mini_games_manager.h"
#include "minigames/webview/web_view_manager.h"

using namespace Pelmora::MiniGames;

namespace {
const VlDebugLogger DebugLogger("[EventPanel]");
}

void WebViewMiniGamePanel::Init(const QString& id) {
  set_miniGameId(id);
  PelmoraMiniGamesManager::GetMiniGameConfig<WebViewMiniGameConfig>(
      id, {this, [this](const std::shared_ptr<const WebViewMiniGameConfig>& config) {
             miniGameConfig = config;
             if (!config) return set_failed(true);
             ShowWebView();
           }});
}

void WebViewMiniGamePanel::ShowWebView() {
  auto* host = WebViewManager::Instance();
  // The config can arrive after the panel has been hidden, and the page must not open over another
  // screen then.
  if (!activeInHierarchy() || !host || !miniGameConfig) {
    DebugLogger.Log("[EventPanel]:: ShowWebView exit");
    return;
  }
  host->Show(miniGameConfig->base_url, true, Bind([] { BackManager::Back(); }));
}
