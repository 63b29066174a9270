/*
 * Shows the local seat's card with its row of option buttons and passes the first valid press on
 * to the seat.
 */
#include "match_ui/popups/card_ui_helper.h"

#include "game/cards/card.h"
#include "game/seats/player.h"

CardUIHelper::CardUIHelper(int buttonCount) : Screen(Layer::Hud) {
  panel_ = AddInactive<MessagePanel>();
  buttons_.resize(buttonCount);
}

void CardUIHelper::Initilize(Card* card) {
  const Player* seat = card->owner();
  if (!seat || !seat->mine()) return;
  targetCard_ = card;
  set_cardImage(card->faceUpSpirte());
  QList<bool> live = buttons();
  for (int i = 0; i < live.size(); ++i) {
    // Buttons beyond the seat's options stay dead: four buttons with options {true, false} give
    // true, false, false, false.
    live[i] = i < std::ssize(seat->cardOptions) && seat->cardOptions[i];
  }
  set_buttons(live);
  panel_->In();
}

void CardUIHelper::Choose(int option) {
  if (!targetCard_ || !buttons().value(option)) return;
  Player* seat = targetCard_->owner();
  // Cleared before the choice is sent, so a second press finds no card.
  targetCard_ = nullptr;
  panel_->Out();
  if (seat && seat->IsChoosingOption()) seat->PunSelectOption(option);
}
