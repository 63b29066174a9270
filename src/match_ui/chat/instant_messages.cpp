/*
 * Sends ready-made phrases in two languages and shows them in the bubble of the sender's seat. The
 * panel offers the catalogue's phrases, and a pick goes to the room or, outside one, straight to
 * SendBubble. One flag, released by a timer, keeps the local player from sending again while a
 * phrase is due or showing.
 */
#include "match_ui/chat/instant_messages.h"

#include "app/audio_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/json.h"
#include "framework/text/language.h"
#include "game/seats/player.h"
#include "match_ui/table_seats.h"
#include "room/colyseus_wrapper.h"
#include "room/room_events.h"

InstantMessagesManager::InstantMessagesManager() {
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    // They start inactive; ShowPopup switches a bubble on and its routine switches it off.
    bubbles_ << QVariant::fromValue(AddInactive<ChatBubble>());
  }
}

void InstantMessagesManager::OnCreate() {
  RoomEvents::InstantMessageReceived.Subscribe(this, [this](const SendInstantMessageData& phrase) {
    SendBubble(phrase.englishText, phrase.arabicText, phrase.senderIndex);
  });
}

// The result tells the panel whether to close. It is false only during the hold; without a local
// seat nothing is sent, yet the panel closes.
bool InstantMessagesManager::GetChatOwner(const QString& englishText, const QString& arabicText) {
  if (BubblePopped) return false;
  const Player* seat = TableSeats::Local();
  if (!seat) return true;
  HoldNextPhrase();
  if (ColyseusWrapper::IsInRoom()) {
    ColyseusWrapper::CustomServerMethod("sendInstantMessage",
                                        ToJson(std::vector{englishText, arabicText}));
  } else {
    SendBubble(englishText, arabicText, seat->playerIndex);
  }
  return true;
}

// By the clock rather than by the bubble, which never comes if the room's echo is lost.
void InstantMessagesManager::HoldNextPhrase() {
  BubblePopped = true;
  // The old timer must go, or it would end the new hold early. If the echo comes 0.5 seconds after
  // sending, the hold starts afresh and ends 3.7 seconds after the pick, together with the bubble.
  release_.Stop();
  release_ = After(ChatBubble::kSeconds, [this] { BubblePopped = false; });
}

void InstantMessagesManager::SendBubble(const QString& EnglishText, const QString& ArabicText,
                                        int indexOfSender) {
  const std::optional<int> screenSeat = TableSeats::ScreenSeatOf(indexOfSender);
  if (!screenSeat) return;
  if (Player::At(indexOfSender)->mine()) HoldNextPhrase();
  AudioManager::PlaySFX(AudioManager::popUp);
  // Each client picks the language here, which is why both texts travel.
  bubbles_[*screenSeat].value<ChatBubble*>()->ShowPopup(Language::Pick(EnglishText, ArabicText));
}

void InstantMessagesPanel::OnCreate() {
  if (!Catalogue::Current) return;
  QVariantList phrases;
  for (const auto& [texts] : Catalogue::Current->InstantMessages) {
    // Pick reads two texts without checking, so shorter entries are left out. Indexes therefore
    // refer to this filtered list, not to the catalogue.
    if (texts.size() >= 2) phrases << QVariant(QStringList{texts[0], texts[1]});
  }
  set_messages(phrases);
}

void InstantMessagesPanel::Pick(int index) {
  const QStringList texts = messages_.at(index).toStringList();
  if (manager_->GetChatOwner(texts[0], texts[1])) Hide();
}
