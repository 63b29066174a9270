// The voice service's texts: messages in a channel, direct messages between two players, their
// history and the list of conversations.

#include "framework/library/vl_debug_logger.h"
#include "social/voice/vivox_manager.h"

namespace Pelmora::Voice {
namespace {

// Asks the kit, when there is one, by `ask`; a fault is logged, and what `read` makes of the
// answer is the outcome. Without a kit the outcome is `without`.
template <class Answer, class Outcome>
Pending<Outcome> AskKit(VoiceKit* kit, const VlDebugLogger& logger, KitResult<Outcome> without,
                        const std::function<void(VoiceKit&, KitCallback<Answer>)>& ask,
                        std::function<KitResult<Outcome>(const KitResult<Answer>&)> read) {
  Pending<Outcome> outcome;
  if (!kit) {
    outcome.Receiver()(without);
    return outcome;
  }
  ask(*kit, {AppOwner(), [&logger, receiver = outcome.Receiver(),
                          read = std::move(read)](const KitResult<Answer>& answer) {
               if (!answer.Completed())
                 logger.LogException(std::runtime_error(answer.error.toStdString()));
               receiver(read(answer));
             }});
  return outcome;
}

KitResult<bool> WhetherDone(const KitResult<>& answer) { return {answer.Completed()}; }

}  // namespace

Pending<bool> VivoxManager::SendMessageToChannel(QString channelName, QString message) {
  return AskKit<std::monostate, bool>(
      Kit(), logger(), {false},
      [&](VoiceKit& kit, KitCallback<> done) {
        kit.SendChannelMessage(channelName, message, done);
      },
      WhetherDone);
}

Pending<bool> VivoxManager::SendDirectMessage(QString playerId, QString message) {
  return AskKit<std::monostate, bool>(
      Kit(), logger(), {false},
      [&](VoiceKit& kit, KitCallback<> done) { kit.SendDirectMessage(playerId, message, done); },
      WhetherDone);
}

Pending<VoiceMessages> VivoxManager::GetDirectMessagesHistory(QString playerId) {
  return AskKit<VoiceMessages, VoiceMessages>(
      Kit(), logger(), KitResult<VoiceMessages>::Fault("no voice kit"),
      [&](VoiceKit& kit, KitCallback<VoiceMessages> done) {
        kit.FetchDirectHistory(playerId, MAX_HISTORY_LENGTH, done);
      },
      [](const KitResult<VoiceMessages>& answer) { return answer; });
}

Pending<VoiceConversations> VivoxManager::GetDirectConversationsAsync(int pageIndex) {
  return AskKit<VoiceConversations, VoiceConversations>(
      Kit(), logger(), KitResult<VoiceConversations>::Fault("no voice kit"),
      [&](VoiceKit& kit, KitCallback<VoiceConversations> done) {
        kit.FetchConversations(CONVERSATIONS_PAGE_SIZE, pageIndex, done);
      },
      [](const KitResult<VoiceConversations>& answer) {
        // Only the direct ones, in the kit's order.
        VoiceConversations direct;
        for (const VoiceConversation& conversation : answer.value) {
          if (!conversation.name.isEmpty() &&
              conversation.kind == VoiceConversation::Kind::Direct) {
            direct << conversation;
          }
        }
        return answer.With(direct);
      });
}

}  // namespace Pelmora::Voice
