/*
 * Builds the managers and panels for phrases, emojis, chat and gifts, and decides which of their
 * buttons are offered. Room and match events drive `RefreshButtons` and close the panels when the
 * match ends. `Toggle` closes all four panels before it opens one, which keeps them to one at a
 * time.
 */
#include "match_ui/overlays/match_overlays.h"

#include "base/catalogue/catalogue.h"
#include "game/match_events.h"
#include "game/match_room.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "room/room_events.h"

namespace {
constexpr double kGiftsCooldownSeconds = 5;
}

MatchOverlays::MatchOverlays(TableLayout* layout) {
  // The managers come before the panels that are handed them. The chat is the other way round: its
  // manager takes the panel, so it is added last.
  phrases_ = Add<InstantMessagesManager>();
  emojis_ = Add<EmojiManager>();
  gifts_ = Add<InGameGiftsManager>();
  camera_ = Add<CameraManager>(layout);
  phrasesPanel_ = AddInactive<InstantMessagesPanel>(phrases_);
  emojisPanel_ = AddInactive<EmojisPanel>(emojis_);
  chatPanel_ = AddInactive<InGameChatPanel>();
  giftsPanel_ = AddInactive<InGameGiftsPanel>(gifts_);
  Add<InGameChatManager>(chatPanel_);
}

void MatchOverlays::OnCreate() {
  MatchStatics::SpectatingSet.Subscribe(this, [this](bool) { RefreshButtons(); });
  MatchEvents::SeatsPlaced.Subscribe(this, [this] { RefreshButtons(); });
  MatchEvents::GameOver.Subscribe(this, [this](bool) { TurnAllTogglesOff(); });
  RoomEvents::SeatsEnding.Subscribe(this, [this] { TurnAllTogglesOff(); });
  gifts_->GiftSent.Subscribe(this, [this] { GiftsCooldown(); });
  RefreshButtons();
}

void MatchOverlays::RefreshButtons() {
  const bool inRoom = MatchRoom::IsInRoom();
  // Outside a room everyone counts as seated, whatever `Spectating` says.
  const bool seated = !inRoom || !MatchStatics::Spectating();
  set_offersPhrases(seated && Catalogue::Current);
  set_offersEmojis(seated);
  set_offersGifts(inRoom && seated);
  // Does not ask for a seat, so spectators in a friendly lobby are offered the chat too.
  set_offersChat(inRoom && MatchSetup::Current().InFriendlyLobby());
}

std::array<InGameAnimatedPanel*, 4> MatchOverlays::Panels() const {
  return {phrasesPanel_, emojisPanel_, chatPanel_, giftsPanel_};
}

void MatchOverlays::Toggle(InGameAnimatedPanel* panel) {
  // Read before the panels are hidden; afterwards a press on an open panel's button would open it
  // again.
  const bool wasOpen = panel->open();
  TurnAllTogglesOff();
  if (!wasOpen) panel->Show();
}

void MatchOverlays::TurnAllTogglesOff() {
  for (InGameAnimatedPanel* panel : Panels()) panel->Hide();
}

bool MatchOverlays::IsAnyPanelUp() const {
  return std::ranges::any_of(Panels(), &Component::activeSelf);
}

void MatchOverlays::GiftsCooldown() {
  set_giftsCooldown(1);
  Tween::To(giftsCooldown_property(), 0, kGiftsCooldownSeconds).Easing(Ease::Linear);
}
