/*
 * Leads the player into the mini-games through a button, a section that hosts one game's panel,
 * and a start popup that goes through the active games one by one. All of them look a game up by
 * id and turn its type into a template path, from which the panel or popup is made. Details and
 * settings arrive through callbacks, which leave the display alone or dismiss the popup when the
 * data is missing. The start popup keeps its remaining games in MiniGamesToDisplay, and each back
 * press or dismissal takes the next.
 */
#include "minigames/mini_game_entry_points.h"

#include "app/online_manager.h"
#include "base/menu_links.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "minigames/mini_game_panel_base.h"
#include "minigames/mini_game_templates.h"
#include "minigames/pelmora_mini_games_manager.h"

using namespace Pelmora::MiniGames;

namespace {

const VlDebugLogger DebugLogger("[MiniGamesPanel]");
const QString kWebView = "webview";

std::optional<MiniGameType> TypeOf(const QString& miniGameId) {
  // Empty both for an unknown id and for a definition whose type isn't recognised, so callers need
  // one check.
  const auto* definition = PelmoraMiniGamesManager::GetMiniGameDefinition(miniGameId);
  return definition ? definition->GetMiniGameType() : std::nullopt;
}

QString Template(const QString& miniGameId, MiniGameType type, const QString& name) {
  // Web games share one set of templates, while any other game has its own under its id.
  if (type == MiniGameType::webview) return MiniGamePaths::Resource(kWebView, name);
  return MiniGamePaths::Resource(miniGameId, name);
}

}  // namespace

// The button.

void MiniGameButtonElement::Set(const QString& id) {
  // The id has to be set first, because both loads below read it back from the property.
  set_miniGameId(id);
  const auto* definition = PelmoraMiniGamesManager::GetMiniGameDefinition(id);
  if (definition) timer_->StartCountDown(definition->date_end);
  RefreshDetails();
  set_webGame(definition && definition->GetMiniGameType() == MiniGameType::webview);
  if (webGame()) LoadButtonImages();
}

void MiniGameButtonElement::RefreshDetails() {
  PelmoraMiniGamesManager::GetMiniGameUserData(
      miniGameId(), true,
      {this, [this](const std::shared_ptr<const BasicMiniGameUserData>& data) {
         // Missing data leaves the button as it was.
         if (!data) return;
         const bool free = data->free_entry.IsAvailable();
         set_indicator(data->claim_available || free || data->rewarded_entry.IsAvailable());
         // A free entry counts as enough, so the count turns red only with no free entry and no
         // tickets.
         set_ticketCountColor(free || data->tickets > 0 ? QColor(255, 255, 255)
                                                        : QColor(255, 0, 0));
         set_ticketCountText(
             free ? Language::Pick("Free", FixRtlLetters("مجانا"))
                  : Format(Translation::Get("MiniGame-Ticket-Count"), data->tickets, 1));
       }});
}

void MiniGameButtonElement::LoadButtonImages() {
  PelmoraMiniGamesManager::GetMiniGameConfig<WebViewMiniGameConfig>(
      miniGameId(), {this, [this](const std::shared_ptr<const WebViewMiniGameConfig>& config) {
                       if (!config) return;
                       set_miniGameImageUrl(config->button_image_url);
                       set_ticketsImageUrl(config->ticket_image_url);
                     }});
}

void MiniGameButtonElement::Tap() {
  // An unknown id is let through, and the section then shows its error.
  const auto* definition = PelmoraMiniGamesManager::GetMiniGameDefinition(miniGameId());
  // A game that has just ended opens nothing.
  if (definition && !definition->IsActiveForUser()) return;
  // The open panel has to close first, because the section's Show returns at once while it is
  // showing. The rest runs when the back action is done.
  if (LevelTwoParent::IsAnyShowing()) {
    return BackManager::Back(Bind([this] { ShowMiniGamesPanel(); }));
  }
  ShowMiniGamesPanel();
}

void MiniGameButtonElement::ShowMiniGamesPanel() {
  if (auto* section = LevelTwoParent::Get<MiniGamesPanel>()) section->Show(miniGameId());
}

// The section.

QString MiniGamesPanel::PanelTemplate(const QString& id, MiniGameType type) {
  return Template(id, type, "panel");
}
QString MiniGamesPanel::PopupTemplate(const QString& id, MiniGameType type) {
  return Template(id, type, "popup");
}
QString MiniGamesPanel::ButtonTemplate(const QString& id, MiniGameType type) {
  return Template(id, type, "button");
}

MiniGamePanelBase* MiniGamesPanel::CurrentPanel() const {
  return qobject_cast<MiniGamePanelBase*>(currentPanel());
}

void MiniGamesPanel::Show(const QString& id, VoidCallback backCallback) {
  if (IsShowing()) return;
  // Runs before the panel is made, so that going back closes the section even when only the error
  // is shown.
  LevelTwoPanel::Show(Bind([this, backCallback] { Close(backCallback); }));
  set_miniGameId(id);
  // On failure the currencies stay visible and no view is logged.
  if (!MakePanel(id)) {
    set_errorShown(true);
    return;
  }
  set_errorShown(false);
  MenuLinks::SetCurrenciesShown(false);
  OnlineManager::LogEvent("minigames_mini_viewed", "minigame_id", id);
}

bool MiniGamesPanel::MakePanel(const QString& id) {
  const std::optional<MiniGameType> type = TypeOf(id);
  if (!type) {
    DebugLogger.LogError("No mini-game of a known type named " + id);
    return false;
  }
  const QString path = PanelTemplate(id, *type);
  Component* made = MiniGameTemplates::Make(path, *this);
  auto* panel = qobject_cast<MiniGamePanelBase*>(made);
  if (!panel) {
    DebugLogger.LogError("No panel at " + (path.isEmpty() ? "an unsafe path" : path));
    // Something made from the template but of the wrong kind would otherwise stay under the
    // section unseen.
    if (made) made->Destroy();
    return false;
  }
  set_currentPanel(panel);
  panel->SetActive(true);
  panel->Init(id);
  return true;
}

void MiniGamesPanel::Close(VoidCallback backCallback) {
  // After a failed Show there is no panel, and only the rest is undone.
  if (Screen* panel = currentPanel()) panel->Destroy();
  set_currentPanel(nullptr);
  MenuLinks::SetCurrenciesShown(true);
  // Comes last, so that whatever it opens finds the section already cleared.
  backCallback();
}

// The info popup.

void MiniGamePopupElement::Set(const QString& id, const MiniGameDefinition* definition,
                               VoidCallback onDismiss) {
  set_miniGameId(id);
  const std::optional<MiniGameType> type =
      definition ? definition->GetMiniGameType() : std::nullopt;
  if (definition) timer_->StartCountDown(definition->date_end);
  // Clears an earlier game's picture, since only the web branch sets a new one.
  set_imageUrl({});
  set_webGame(type == MiniGameType::webview);
  if (type == MiniGameType::basic) {
    PelmoraMiniGamesManager::GetMiniGameConfig<SpinTheWheel::SpinTheWheelMiniGameConfig>(
        id, {this, [this, onDismiss](const auto& config) {
               // Dismissing may take this element away, so nothing here touches its members after
               // the call. The other branches keep to the same rule.
               if (!config) return onDismiss();
               PopulateRewards(*config);
             }});
  } else if (type == MiniGameType::webview) {
    PelmoraMiniGamesManager::GetMiniGameConfig<WebViewMiniGameConfig>(
        id, {this, [this, onDismiss](const std::shared_ptr<const WebViewMiniGameConfig>& config) {
               // A web game without a popup block is passed over like one without settings, which
               // also lets LoadPopup read the block unchecked.
               if (!config || !config->popup) return onDismiss();
               LoadPopup(*config);
               set_items({});
               set_loading(false);
             }});
  } else {
    onDismiss();
  }
}

void MiniGamePopupElement::PopulateRewards(const BasicMiniGameConfig& config) {
  set_loading(true);
  QVariantList tiles;
  for (const MiniGameStore& store : config.stores) {
    // Stores of other kinds are skipped, as are items without a picture, so the tiles can be fewer
    // than the items on offer.
    if (store.GetStoreType() != StoreType::Items) continue;
    for (const MiniGameStoreItem& item : store.items) {
      // Shown only: the info popup sells nothing.
      if (!item.Image().isEmpty()) tiles << QVariantMap{{"picture", item.Image()}, {"id", item.id}};
    }
  }
  set_items(tiles);
  set_loading(false);
}

void MiniGamePopupElement::LoadPopup(const WebViewMiniGameConfig& config) {
  const PopupConfig& popup = *config.popup;
  set_size(QSizeF(popup.size.x, popup.size.y));
  set_imageUrl(popup.image_url);
  set_timerPosition(QPointF(popup.timer_position.x, popup.timer_position.y));
  const QString language = Language::LanguageAbbriv.value(Language::Current()).toLower();
  // The texts are keyed by lower-case language code, and a language without an entry gives an
  // empty description.
  const auto found = popup.description.find(language);
  set_descriptionText(found == popup.description.end() ? QString() : found->second);
  // Zero or less means no size was given, and the current one stays.
  if (popup.descriptionFontSize > 0) set_descriptionFontSize(popup.descriptionFontSize);
  const auto& rect = popup.description_rect;
  set_descriptionRect(QRectF(rect.x, rect.y, rect.width, rect.height));
}

// The start popup.

ThreePanelMiniGamesPopup::ThreePanelMiniGamesPopup() {
  PopupId = "MiniGamesStartPopup";
  SetBackButton(Bind([] { BackManager::Back(); }));
  PelmoraMiniGamesManager::ShowStartPopup = [] {
    // Looks the popup up at each call instead of holding on to this one, so a call made when there
    // is none does nothing.
    if (auto* popup = LevelThreeParent::Get<ThreePanelMiniGamesPopup>()) popup->ShowAllMiniGames();
  };
}

void ThreePanelMiniGamesPopup::Play() {
  // Must come before Back: the back handler shows the next game while the list has entries, and
  // hides the popup only when it is empty.
  MiniGamesToDisplay.clear();
  BackManager::Back(Bind([] {
    if (auto* queue = QueuingManager::Instance())
      queue->Enqueue({queue, [] { MenuLinks::OpenEvents(); }});
  }));
}

void ThreePanelMiniGamesPopup::HideAll(VoidCallback onHidden) {
  if (Screen* shown = displayedMiniGame()) shown->Destroy();
  // Cleared along with the destroyed screen, so a later call doesn't destroy it again.
  set_displayedMiniGame(nullptr);
  Hide(onHidden, false, true);
}

void ThreePanelMiniGamesPopup::ShowAllMiniGames(VoidCallback onShown, VoidCallback onHidden) {
  const auto& active = PelmoraMiniGamesManager::GetActiveMiniGames();
  // With nothing to show, the popup gives up its place in the queue.
  if (active.empty()) return Dequeue();
  // A copy, because showing a game takes it off the list.
  MiniGamesToDisplay = QStringList(active.begin(), active.end());
  DisplayMiniGames(onShown, onHidden);
}

void ThreePanelMiniGamesPopup::DisplayMiniGames(VoidCallback onShown, VoidCallback onHidden) {
  // Skips games until one can be shown, then returns and leaves the rest for later. With A, B and
  // C, where A may not be shown, B appears and C waits; one back press shows C, and the next hides
  // everything.
  while (!MiniGamesToDisplay.isEmpty()) {
    const QString id = MiniGamesToDisplay.takeFirst();
    if (!MenuLinks::CanShowPopup(PopupId, id)) continue;
    MenuLinks::NotePopupShown(PopupId, id);
    const std::optional<MiniGameType> type = TypeOf(id);
    const QString path = type ? MiniGamesPanel::PopupTemplate(id, *type) : QString();
    if (path.isEmpty() || !MiniGameTemplates::Has(path)) continue;
    Show(onShown);
    // A back press, or a tap on the background, moves on to the next game.
    const auto ticket = std::make_shared<BackManager::Ticket>();
    *ticket = BackManager::RegisterBack(Bind([this, onShown, onHidden] {
      if (!MiniGamesToDisplay.isEmpty()) return DisplayMiniGames(onShown, onHidden);
      HideAll(onHidden);
    }));
    DisplayMiniGame(id, path, Bind([this, ticket, onShown, onHidden] {
                      // A dismissal comes without a back press, so the handler is still
                      // registered. Left there, it would stay beneath the one the next game
                      // registers.
                      BackManager::Unregister(*ticket);
                      DisplayMiniGames(onShown, onHidden);
                    }));
    return;
  }
  // Reached once the list runs out, even if no game could be shown, so onHidden is still passed
  // on.
  HideAll(onHidden);
}

void ThreePanelMiniGamesPopup::DisplayMiniGame(const QString& id, const QString& path,
                                               VoidCallback onDismiss) {
  if (Screen* shown = displayedMiniGame()) shown->Destroy();
  auto* made = qobject_cast<Screen*>(MiniGameTemplates::Make(path, *this));
  // Stored even when null, because onDismiss can lead to HideAll, which must not find the
  // destroyed screen here.
  set_displayedMiniGame(made);
  if (!made) return onDismiss();
  made->SetActive(true);
  if (auto* element = qobject_cast<MiniGamePopupElement*>(made)) {
    // Kept last because Set may call onDismiss straight away and replace this screen with the next
    // game's.
    element->Set(id, PelmoraMiniGamesManager::GetMiniGameDefinition(id), onDismiss);
  }
}
