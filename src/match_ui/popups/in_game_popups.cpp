/*
 * Connects the match's events to the popups of the turn: the hint, the option chooser, two alerts
 * and the turn banner. Alerts and choices hide the hint before they show, so it does not stay up
 * beside them. `Clean` takes down everything but the banner, whose timer is shut by the events
 * that end a turn or the match.
 */
#include "match_ui/popups/in_game_popups.h"

#include "framework/text/translation.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/match_setup.h"
#include "game/seats/player.h"
#include "match_ui/popups/card_hints.h"
#include "match_ui/popups/in_game_settings_panel.h"
#include "room/room_events.h"

InGamePopups::InGamePopups(TableLayout* layout) : Screen(Layer::Hud) {
  layout_ = layout;
  hint_ = Add<Hint>();
  chooser_ = Add<Interactable>();
  alertTop_ = Add<PopUpBase>();
  alertMiddle_ = Add<PopUpBase>();
  nextTurn_ = Add<NextTurn>();
}

void InGamePopups::OnCreate() {
  const auto shutTimer = [this] { nextTurn_->TimerShutdown(); };
  MatchEvents::TurnStarted.Subscribe(this, [this](Player* seat) {
    // Other seats' turns show no banner, though the end of any seat's turn shuts the timer.
    if (seat->mine()) nextTurn_->Show();
  });
  MatchEvents::TurnEnded.Subscribe(this, [=](Player*) { shutTimer(); });
  MatchEvents::GameOver.Subscribe(this, [=](bool) { shutTimer(); });
  MatchEvents::TableReset.Subscribe(this, shutTimer);
  RoomEvents::SeatsEnding.Subscribe(this, shutTimer);
  MatchEvents::Cleaned.Subscribe(this, [this] { Clean(); });

  MatchEvents::CardInfoShown.Subscribe(this, [this](Card* card) { ShowCardInfo(*card); });
  MatchEvents::CardInfoHidden.Subscribe(this, [this] { hint_->Hide(); });
  MatchEvents::CardMessageShown.Subscribe(this, [this](Card* card) {
    hint_->Hide();
    // A null card still gets the prompt, with an empty picture.
    alertTop_->Show(card ? card->faceUpSpirte() : QString(), Translation::Get("Select-Stone"));
  });
  MatchEvents::CardMessageHidden.Subscribe(this, [this] { alertTop_->Hide(); });
  MatchEvents::DiscardPromptShown.Subscribe(this, [this](bool, double delay) {
    hint_->Hide();
    // The delay holds back the slide in; the alert counts as showing from this call on, so a hide
    // during the wait still takes it down.
    alertMiddle_->Show({}, Translation::Get("Discard-Notice"), delay);
  });
  MatchEvents::DiscardPromptHidden.Subscribe(this, [this] { alertMiddle_->Hide(); });
  MatchEvents::OptionsOffered.Subscribe(this, [this](const OptionChoice& choice) {
    hint_->Hide();
    chooser_->Show(choice);
  });
}

void InGamePopups::ShowCardInfo(const Card& card) {
  // One from before the switch would now explain the wrong card.
  if (!InGameSettingsPanel::HintsEnabled()) return hint_->Hide();
  hint_->Show(card.faceUpSpirte(), CardHint(card.value, MatchSetup::Current().complex));
}

void InGamePopups::Clean() {
  alertTop_->Hide();
  alertMiddle_->Hide();
  // The overlay belongs to the table, and there may be no game left to ask for it when the match
  // is cleaned up.
  if (GameManager* game = GameManager::Instance()) game->shade()->HideDarkOverlay();
  hint_->Hide();
  chooser_->Hide();
}
