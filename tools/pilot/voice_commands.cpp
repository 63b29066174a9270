// The room's voice chat as the match shows it, and the voice service's texts, which no screen
// sends yet.

#include "account/player/pelmora_player.h"
#include "kits/voice/voice_kit.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "match_ui/voice/in_game_voice_manager.h"
#include "social/friends/friend_list_manager.h"
#include "social/voice/vivox_direct_message.h"
#include "social/voice/vivox_manager.h"
#include "tools/pilot/commands.h"

namespace {

using Pelmora::Voice::InGameVoiceManager;
using Pelmora::Voice::VivoxDirectMessage;
using Pelmora::Voice::VivoxManager;

// What came in since the pilot started listening, the latest last.
Json& Heard() {
  static Json heard = Json::array();
  return heard;
}

Json Described(const VoiceMessage& message, bool direct) {
  Json described = {{"direct", direct},
                    {"id", ToJson(message.id)},
                    {"from", ToJson(message.senderUid)},
                    {"channel", ToJson(message.channel)},
                    {"text", ToJson(message.text)}};
  if (const auto invitation = VivoxDirectMessage::FromVivoxMessage(message)) {
    described["type"] = static_cast<int>(invitation->messageType);
    described["payload"] = ToJson(invitation->message);
  }
  return described;
}

void Listen() {
  static bool listening = false;
  if (std::exchange(listening, true)) return;
  VivoxManager::OnChannelMessageReceieved.Subscribe(
      AppOwner(), [](const QString&, const VoiceMessage& message) {
        Heard().push_back(Described(message, false));
      });
  VivoxManager::OnDirectMessageRecieved.Subscribe(AppOwner(),
                                                  [](const QString&, const VoiceMessage& message) {
                                                    Heard().push_back(Described(message, true));
                                                  });
}

// {"loggedIn", "channel", "button", "micOn", "speaking", "seats": [{"seat", "inVoice",
// "voiceMuted", "speaking", "muted"}]}: the login, the match's channel and button, and each seat
// panel's voice.
const PilotCommand voice("voice", [](Pilot&, const QString&) {
  Listen();
  Json seats = Json::array();
  const InGameUIManager* screen = InGameUIManager::Instance();
  const InGameVoiceManager* manager = screen ? screen->VoiceManager() : nullptr;
  if (screen) {
    for (const PlayerInfoUI* panel : screen->players()) {
      seats.push_back({{"seat", panel->infoIndex()},
                       {"inVoice", panel->inVoice()},
                       {"voiceMuted", panel->voiceMuted()},
                       {"speaking", panel->speaking()},
                       {"muted", panel->muted()}});
    }
  }
  return Json{{"loggedIn", VivoxManager::IsLoggedIn()},
              {"channel", manager ? ToJson(manager->ActiveChannel()) : Json()},
              {"button", manager && manager->buttonShown()},
              {"micOn", manager && manager->localAudioEnergy()},
              {"speaking", manager && manager->localSpeaking()},
              {"seats", seats}};
});

QStringList TwoParts(const QString& arguments, const char* usage) {
  const qsizetype space = arguments.indexOf(' ');
  if (space <= 0) throw PilotError(usage);
  return {arguments.left(space), arguments.mid(space + 1)};
}

// Waits for a voice call's answer as the game's frames run.
template <class T>
KitResult<T> Await(Pilot& pilot, const Pending<T>& pending) {
  std::optional<KitResult<T>> got;
  Scheduler::Start(AppOwner(), [](Pending<T> pending, std::optional<KitResult<T>>* got) -> Routine {
    *got = co_await pending;
  }(pending, &got));
  pilot.Until([&] { return got.has_value(); }, "the voice service's answer", 10);
  return *got;
}

// voice-say CHANNEL TEXT: a text in a channel.
const PilotCommand say("voice-say", [](Pilot& pilot, const QString& arguments) {
  Listen();
  const QStringList parts = TwoParts(arguments, "usage: voice-say CHANNEL TEXT");
  return Json(Await(pilot, VivoxManager::SendMessageToChannel(parts[0], parts[1])).value);
});

// voice-dm UID TEXT: a direct text; voice-invite UID ROOM PIN: a room invitation.
const PilotCommand direct("voice-dm", [](Pilot& pilot, const QString& arguments) {
  Listen();
  const QStringList parts = TwoParts(arguments, "usage: voice-dm UID TEXT");
  return Json(Await(pilot, VivoxManager::SendDirectMessage(parts[0], parts[1])).value);
});
const PilotCommand invite("voice-invite", [](Pilot& pilot, const QString& arguments) {
  Listen();
  const QStringList parts = arguments.split(' ', Qt::SkipEmptyParts);
  if (parts.size() != 3) throw PilotError("usage: voice-invite UID ROOM PIN");
  const VivoxDirectMessage message({.room_name = parts[1], .room_id = parts[1], .pin = parts[2]});
  return Json(Await(pilot, VivoxManager::SendDirectMessage(parts[0], message.ToJson())).value);
});

// voice-history UID: the direct texts with that player; voice-conversations PAGE.
const PilotCommand history("voice-history", [](Pilot& pilot, const QString& uid) {
  const KitResult<VoiceMessages> got = Await(pilot, VivoxManager::GetDirectMessagesHistory(uid));
  Json messages = Json::array();
  for (const VoiceMessage& message : got.value) messages.push_back(Described(message, true));
  return messages;
});
const PilotCommand conversations("voice-conversations", [](Pilot& pilot, const QString& page) {
  const KitResult<VoiceConversations> got =
      Await(pilot, VivoxManager::GetDirectConversationsAsync(page.toInt()));
  Json names = Json::array();
  for (const VoiceConversation& conversation : got.value)
    names.push_back(ToJson(conversation.name));
  return names;
});

// block UID: blocks the player as the report button of their card does; true once it is done.
const PilotCommand block("block", [](Pilot& pilot, const QString& uid) {
  std::optional<bool> done;
  FriendListManager::ReportAndBlock(uid, "", {AppOwner(), [&] { done = true; }},
                                    {AppOwner(), [&](SocialNetwork::ErrorCode) { done = false; }});
  pilot.Until([&] { return done.has_value(); }, "the block", 10);
  return Json(*done);
});

// What someone who should not be heard would try, each true only if the service let it by.
// voice-join CHANNEL: joins a channel by its name, whatever room this player is in.
const PilotCommand join("voice-join", [](Pilot& pilot, const QString& channel) {
  return Json(
      Await(pilot, VivoxManager::JoinChannel(channel, VivoxManager::ChannelType::Voice, 0, false))
          .Completed());
});
// voice-forge UID: logs in again under a voice name that begins with another player's id, then
// back as this player.
const PilotCommand forge("voice-forge", [](Pilot& pilot, const QString& uid) {
  VoiceKit* kit = VoiceKit::Instance();
  if (!kit) throw PilotError("no voice service");
  const QString own = PelmoraPlayer::GetUserId();
  const Pending<std::monostate> out, forged;
  kit->Logout(out.Receiver());
  Await(pilot, out);
  kit->Login({own, VivoxManager::EncodeVoiceDisplayName(uid, "Forged"), {}}, forged.Receiver());
  const bool admitted = Await(pilot, forged).Completed() && kit->IsLoggedIn();
  Await(pilot, VivoxManager::Relogin());
  return Json(admitted);
});

// voice-heard: the texts that came in since the last voice command.
const PilotCommand heard("voice-heard", [](Pilot&, const QString&) {
  Listen();
  return std::exchange(Heard(), Json::array());
});

}  // namespace
