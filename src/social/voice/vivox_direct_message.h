#pragma once

#include <QString>
#include <array>
#include <optional>

#include "base/social/player_mini_profile.h"
#include "engine/record.h"
#include "kits/voice/voice_kit.h"

namespace Pelmora::Voice {

// What a room invitation through the voice service carries.
struct SocialRoomInvitation {
  QString room_name;
  QString room_id;
  QString pin;
  RECORD(SocialRoomInvitation, room_name, room_id, pin)
};

// A direct message of the voice service that carries more than text: one JSON object whose
// "data" holds the sender's avatar, an empty place, the type as a number and the payload.
class VivoxDirectMessage {
 public:
  enum class MessageType {
    Unknown = -1,
    NormalRoomInvite = 0,
    VIPRoomInvite = 1,
    SocialRoomInvite = 2
  };

  explicit VivoxDirectMessage(MessageType type);
  explicit VivoxDirectMessage(const SocialRoomInvitation& invitation);
  // None for a text that is no such message.
  static std::optional<VivoxDirectMessage> FromVivoxMessage(const VoiceMessage& message);

  // What is sent through the service.
  QString ToJson() const;

  MessageType messageType = MessageType::Unknown;
  QString messageId;
  UserInfo senderInfo;
  bool fromSelf = false;
  QString message;
  std::array<QString, 4> data;

 private:
  VivoxDirectMessage() = default;
};

}  // namespace Pelmora::Voice
