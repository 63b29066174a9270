/*
 * Turns the guide's pages and fills the card page. SwitchPage goes through Clear, so the card page
 * is switched off and on again even when it was already open, and its OnEnable starts over from
 * the Ace with the current mode.
 */
#include "match_ui/guide/game_rules_sub_menu.h"

#include "app/audio_manager.h"
#include "game/cards/card.h"
#include "game/cards/deck.h"
#include "game/game_manager.h"
#include "game/match_setup.h"
#include "match_ui/popups/card_hints.h"

void CardRules::OnEnable() {
  QStringList pictures;
  for (int value = rules::kAce; value <= rules::kKing; ++value) {
    const rules::Card face{value, rules::Suit::Spades};
    pictures << GameManager::Instance()->deck()->originalCards[face.DeckIndex()]->faceUpSpirte();
  }
  set_cards(pictures);
  // Needs the pictures set above, since a row outside the list is ignored.
  CardRulePreview(0);
}

void CardRules::CardRulePreview(int cardId) {
  if (cardId < 0 || cardId >= cards().size()) return;
  // Rows count from 0 and card values from 1, so row 0 asks for the hint of value 1, the Ace.
  set_cardRulesTxt(CardHint(cardId + 1, MatchSetup::Current().complex).remove('\r'));
  set_highlight(cardId);
  set_cardRulesImg(cards().at(cardId));
}

GameRulesSubMenu::GameRulesSubMenu() : Screen(Layer::Popup) {
  cardRules_ = AddInactive<CardRules>();
}

void GameRulesSubMenu::SwitchPage(int index) {
  Clear();
  AudioManager::PlaySFX(AudioManager::FlipPage);
  set_page(index);
  cardRules_->SetActive(index == Cards);
}

void GameRulesSubMenu::Clear() {
  set_page(-1);
  cardRules_->SetActive(false);
}
