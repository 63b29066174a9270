// The voice service's texts: messages in a channel, direct messages between two players, their
// history and the list of conversations.

#include "framework/library/vl_debug_logger.h"
#include "social/voice/vivox_manager.h"

namespace Pelmora::Voice {
namespace {

std::runtime_error Fault(const QString& error) { return std::runtime_error(error.toStdString()); }

}  // namespace

Pending<bool> VivoxManager::SendMessageToChannel(QString channelName, QString message) {
  Pending<bool> sent;
  VoiceKit* kit = Kit();
  if (!kit) {
    sent.Receiver()(KitResult<bool>{false});
    return sent;
  }
  kit->SendChannelMessage(channelName, message,
                          {AppOwner(), [receiver = sent.Receiver()](const KitResult<>& result) {
                             if (!result.Completed()) logger().LogException(Fault(result.error));
                             receiver(KitResult<bool>{result.Completed()});
                           }});
  return sent;
}

Pending<bool> VivoxManager::SendDirectMessage(QString playerId, QString message) {
  Pending<bool> sent;
  VoiceKit* kit = Kit();
  if (!kit) {
    sent.Receiver()(KitResult<bool>{false});
    return sent;
  }
  kit->SendDirectMessage(playerId, message,
                         {AppOwner(), [receiver = sent.Receiver()](const KitResult<>& result) {
                            if (!result.Completed()) logger().LogException(Fault(result.error));
                            receiver(KitResult<bool>{result.Completed()});
                          }});
  return sent;
}

Pending<VoiceMessages> VivoxManager::GetDirectMessagesHistory(QString playerId) {
  Pending<VoiceMessages> history;
  VoiceKit* kit = Kit();
  if (!kit) {
    history.Receiver()(KitResult<VoiceMessages>::Fault("no voice kit"));
    return history;
  }
  kit->FetchDirectHistory(
      playerId, MAX_HISTORY_LENGTH,
      {AppOwner(), [receiver = history.Receiver()](const KitResult<VoiceMessages>& result) {
         if (!result.Completed()) logger().LogException(Fault(result.error));
         receiver(result);
       }});
  return history;
}

Pending<VoiceConversations> VivoxManager::GetDirectConversationsAsync(int pageIndex) {
  Pending<VoiceConversations> page;
  VoiceKit* kit = Kit();
  if (!kit) {
    page.Receiver()(KitResult<VoiceConversations>::Fault("no voice kit"));
    return page;
  }
  kit->FetchConversations(
      CONVERSATIONS_PAGE_SIZE, pageIndex,
      {AppOwner(), [receiver = page.Receiver()](const KitResult<VoiceConversations>& result) {
         if (!result.Completed()) logger().LogException(Fault(result.error));
         VoiceConversations direct;
         for (const VoiceConversation& conversation : result.value) {
           if (!conversation.name.isEmpty() &&
               conversation.kind == VoiceConversation::Kind::Direct) {
             direct << conversation;
           }
         }
         receiver(result.With(direct));
       }});
  return page;
}

}  // namespace Pelmora::Voice
