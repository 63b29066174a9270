/*
 * Switches between a chat and an emoji tab, and within chat between two pages. Each switch is a
 * `Swap` that brings one panel in and sends its counterpart out, so both must go through it to
 * stay exclusive.
 */
#include "match_ui/overlays/toggle_menu.h"

#include "game/match_statics.h"

namespace {

constexpr double kLitValue = 100;

void Swap(MessagePanel* in, MessagePanel* out) {
  in->In();
  out->Out();
}

void Light(HSVEffect* chosen, HSVEffect* other) {
  chosen->set_Value(kLitValue);
  other->set_Value(1);
}

}  // namespace

ToggleMenu::ToggleMenu()
    : Screen(Layer::Hud),
      chatImages_(Add<HSVEffect>()),
      emojiImages_(Add<HSVEffect>()),
      chatPanel_(AddInactive<MessagePanel>()),
      emojiPanel_(AddInactive<MessagePanel>()),
      popUpChat_(AddInactive<MessagePanel>()),
      oldChat_(AddInactive<MessagePanel>()) {}

void ToggleMenu::OnStart() {
  ChatPanelIn();
  MatchStatics::Spectating() ? OldChatIn(true) : PopUpChatIn(true);
}

void ToggleMenu::ChatPanelIn() {
  // The tab that is already up is left alone, so its entrance does not play again.
  if (chatPanel_->activeInHierarchy()) return;
  Light(chatImages_, emojiImages_);
  Swap(chatPanel_, emojiPanel_);
}

void ToggleMenu::EmojiPanelIn() {
  if (emojiPanel_->activeInHierarchy()) return;
  Light(emojiImages_, chatImages_);
  Swap(emojiPanel_, chatPanel_);
}

void ToggleMenu::PopUpChatIn(bool toggleValue) {
  // Of two linked toggles, the one switched off passes false and is ignored; the one switched on
  // moves both pages.
  if (toggleValue) Swap(popUpChat_, oldChat_);
}

void ToggleMenu::OldChatIn(bool toggleValue) {
  if (toggleValue) Swap(oldChat_, popUpChat_);
}
