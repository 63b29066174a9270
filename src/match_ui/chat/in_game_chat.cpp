/*
 * Carries typed text to the room and builds a chat row from each message that comes back. The
 * panel filters the text and hands it to the manager, which wraps it in a JSON record with the
 * sender's look and calls the server. Incoming messages are checked against the room's state
 * before they reach the panel, which resolves the look numbers and adds the row. A sent text is
 * not added locally.
 */
#include "match_ui/chat/in_game_chat.h"

#include "account/player/pelmora_player.h"
#include "app/item_selection.h"
#include "engine/json.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/profanity/profanity_filter.h"
#include "game/looks/unlockables.h"
#include "game/seats/player_utilities.h"
#include "room/colyseus_wrapper.h"
#include "room/room_events.h"

namespace {

struct Message {
  QString MessageText;
  QString PlayerName;
  QString PlayerFirebaseID;
  // Always sent empty: the device's identity decides bans, and is no other player's business.
  QString PlayerDeviceID = "";
  int BubbleIndex = 0;
  int FontColorIndex = 0;
  RECORD(Message, MessageText, PlayerName, PlayerFirebaseID, PlayerDeviceID, BubbleIndex,
         FontColorIndex)
};

// The look travels as its index in the shipped list. With nothing found for the equipped item it
// is 0, the same entry that EntryOrFirst falls back to.
template <class Kind>
int EquippedIndex() {
  const Kind* look =
      Unlockables::Shipped().Find<Kind>(ItemSelection::Current().Equipped(Kind::kKind));
  return look ? look->index : 0;
}

// The index comes from another player's message, so it may be negative or too large. The list
// itself must not be empty, since entry 0 is the fallback.
template <class Kind>
const Kind& EntryOrFirst(const std::vector<Kind>& list, int index) {
  return list[index >= 0 && index < std::ssize(list) ? index : 0];
}

void LogError(const QString& text) {
  VlDebugLogger::General().LogError("InGameChatManager:Receive: " + text);
}

}  // namespace

void InGameChatElement::SetMessage(const QString& name, const QString& message,
                                   const BubbleStats& bubbleStats,
                                   const FontColorStats& fontColorStats) {
  // A colour that cannot be parsed becomes white.
  const auto color = [](const QString& text) { return ParseColor(text).value_or(Qt::white); };
  set_name(name);
  set_message(message);
  set_nameColor(color(fontColorStats.FontColor));
  set_messageColor(color(bubbleStats.MessageColor));
  set_backColor(color(bubbleStats.BubbleBackColor));
  set_backColor2(color(bubbleStats.BubbleBackColor2));
  set_topColor(color(bubbleStats.BubbleTopColor));
  set_borderColor(color(bubbleStats.BubbleBorderColor));
  set_shiny(bubbleStats.Shiny);
}

InGameChatPanel::InGameChatPanel() : rows_(new ObjectList(this)), input_(new InputField(this)) {
  // Runs on opening and on closing alike; either way the messages so far count as read.
  connect(this, &InGameAnimatedPanel::openChanged, this, [this] { set_unread(false); });
}

void InGameChatPanel::Send() {
  // Tested before filtering, and only for emptiness: a text of spaces is sent.
  if (input_->text().isEmpty()) return;
  InGameChatManager::Instance()->Send(ProfanityFilter::ReplaceProfanity(input_->text()));
  input_->set_text({});
}

void InGameChatPanel::AddRow(bool local, const QString& name, const QString& text, int bubble,
                             int fontColor) {
  const Unlockables& looks = Unlockables::Shipped();
  auto* row = new InGameChatElement(this);
  row->set_local(local);
  row->SetMessage(name, text, EntryOrFirst(looks.Bubbles, bubble),
                  EntryOrFirst(looks.FontColors, fontColor));
  rows_->Append(row);
  // A row that arrives while the panel is showing is read at once.
  set_unread(!activeSelf());
}

void InGameChatManager::OnCreate() {
  RoomEvents::ChatReceived.Subscribe(
      this, [this](const SendInGameMessageData& data) { Receive(data.message, data.sessionID); });
}

QString InGameChatManager::Compose(const QString& text) {
  const PelmoraColyseus::NetworkUser* user = ColyseusWrapper::CurrentUser();
  const Message message{
      .MessageText = text,
      .PlayerName = user ? user->name : "",
      .PlayerFirebaseID = PelmoraPlayer::FirebaseUser() ? PelmoraPlayer::GetUserId() : "",
      .BubbleIndex = EquippedIndex<BubbleStats>(),
      .FontColorIndex = EquippedIndex<FontColorStats>()};
  return ToJsonText(message);
}

void InGameChatManager::Send(const QString& text) {
  // The composed message is already JSON text. It goes as a single string in the argument array,
  // so it is encoded twice and Receive decodes the inner layer.
  ColyseusWrapper::CustomServerMethod("sendInGameMessage", ToJson(std::vector{Compose(text)}));
}

void InGameChatManager::Receive(const QString& message, const QString& sessionID) {
  const PelmoraColyseus::RoomState* room = ColyseusWrapper::CurrentRoomState();
  // The sender is looked up by session, not by the ID inside the message. With no room state there
  // is no sender, and the message is logged and dropped.
  const PelmoraColyseus::NetworkUser* sender = room ? room->User(sessionID) : nullptr;
  if (!sender) return LogError("Message from unknown player");
  // Comes before parsing, so a blocked player's message adds no row and no log entry, even if it
  // is malformed.
  if (PlayerUtilities::IsBlockedByLocalPlayer(sender)) return;
  const auto read = FromJsonText<Message>(message);
  if (!read || read->MessageText.isEmpty()) return LogError("Unreadable message");
  // The name is the room's, as the message could claim any.
  chatPanel->AddRow(sender == ColyseusWrapper::CurrentUser(), sender->name, read->MessageText,
                    read->BubbleIndex, read->FontColorIndex);
}
