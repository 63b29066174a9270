/*
 * Turns a typed message into the JSON text for the voice service, and such a text back into a
 * message. Both directions share the four places of data, where position alone gives the meaning,
 * so writer and reader must keep the same order.
 */
#include "social/voice/vivox_direct_message.h"

#include "account/player/pelmora_player.h"
#include "engine/json.h"
#include "social/voice/vivox_manager.h"

namespace Pelmora::Voice {

VivoxDirectMessage::VivoxDirectMessage(MessageType type) {
  messageType = type;
  // The type travels as text, "2" for SocialRoomInvite. The last place stays empty unless the
  // invitation constructor fills it.
  data = {PelmoraPlayer::HasProfile() ? PelmoraPlayer::MiniProfile().AvatarUrl : QString(),
          QString(), QString::number(static_cast<int>(type)), QString()};
}

VivoxDirectMessage::VivoxDirectMessage(const SocialRoomInvitation& invitation)
    : VivoxDirectMessage(MessageType::SocialRoomInvite) {
  data[3] = ToJsonText(invitation);
}

QString VivoxDirectMessage::ToJson() const {
  Json array = Json::array();
  for (const QString& element : data) array.push_back(element.toStdString());
  return JsonText(Json{{"data", array}});
}

std::optional<VivoxDirectMessage> VivoxDirectMessage::FromVivoxMessage(const VoiceMessage& kit) {
  const std::optional<Json> parsed = ParseJson(kit.text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const auto found = parsed->find("data");
  if (found == parsed->end() || !found->is_array()) return std::nullopt;
  std::vector<QString> elements;
  for (const Json& element : *found) {
    // A single element that is not a string rejects the whole message.
    if (!element.is_string()) return std::nullopt;
    elements.push_back(QString::fromStdString(element.get<std::string>()));
  }
  VivoxDirectMessage message;
  message.messageId = kit.id;
  message.fromSelf = kit.fromSelf;
  message.senderInfo.UserId =
      VivoxManager::ExtractFirebaseIdFromVoiceDisplayName(kit.senderDisplayName);
  message.senderInfo.DisplayName =
      VivoxManager::ExtractDisplayNameFromVoiceDisplayName(kit.senderDisplayName);
  // Stops at the shorter of the two: missing places stay empty and extra elements are dropped.
  for (size_t i = 0; i < elements.size() && i < message.data.size(); ++i) {
    message.data[i] = elements[i];
  }
  if (!elements.empty()) message.senderInfo.AvatarUrl = elements[0];
  // With two elements the type stays Unknown. With three or more, "2" becomes SocialRoomInvite,
  // while "abc" rejects the message.
  if (elements.size() >= 3) {
    bool number = false;
    const int type = elements[2].toInt(&number);
    if (!number) return std::nullopt;
    message.messageType = static_cast<MessageType>(type);
  }
  if (elements.size() >= 4) message.message = elements[3];
  return message;
}

}  // namespace Pelmora::Voice
