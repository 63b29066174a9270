/*
 * Sends the two cloud calls of the threads chat and turns each outcome into one of the caller's
 * callbacks. Both calls wrap the caller's failure callback in a local `fail` that logs first, and
 * the reply handlers and the transport handler end in it. The functions return once the call is
 * sent, so results arrive later through the callbacks.
 */
#include "social/chat/threads/chat_threads_man.h"

#include "account/player/pelmora_player.h"
#include "cloud/calls/cloud_call.h"
#include "framework/library/vl_debug_logger.h"
#include "social/chat/chat_threads.h"

namespace ChatThreadsMan {

namespace {

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::ErrorsOnly, "[ChatThreadsMan]");
  return logger;
}

void Progress(const QString& text) {
  if (UseDebugLogging) Logger().Log(text);
}

// A status of 0 means there is no reply status to report, so the transport's own text is used. A
// status of 500 gives "500".
QString FailureText(const CloudCall::Failure& failure) {
  return failure.status ? QString::number(failure.status) : failure.text;
}

}  // namespace

void CreateChatThread(const QString& title, Callback<const ChatThread&> onComplete,
                      StringCallback onFailed) {
  // It holds a copy of onFailed, because it runs after this function has returned.
  const auto fail = [onFailed](const QString& error) {
    if (UseDebugLogging) Logger().LogError("[CreateChatThread]: " + error);
    onFailed(error);
  };
  Progress("[CreateChatThread]: " + title);
  CloudCall("CreateChatThread_V2")
      .CachedToken()
      .Timeout(60)
      .Field("title", title)
      .GameVersion()
      .OnRecord<CreateNewThreadResponse>(
          200, {},
          [title, onComplete, fail](const CreateNewThreadResponse& reply) {
            // A 200 reply can still carry a refusal in its body: a Status of 2 reaches the caller
            // as "Unauthorized".
            if (reply.Status != RequestStatus::Successful)
              return fail(RequestStatus::Name(reply.Status));
            // A reply without an id opened nothing, whatever its status says.
            if (reply.ThreadId.isEmpty()) return fail(RequestStatus::Name(RequestStatus::Failed));
            const UserMiniProfile& me = PelmoraPlayer::MiniProfile();
            Progress("[CreateChatThread]: created " + reply.ThreadId);
            // Places not named here keep the defaults of ChatThread, so NumericId and
            // MessageCounter stay -1 and LastMessage stays empty.
            onComplete(ChatThread{.Id = reply.ThreadId,
                                  .Title = title,
                                  .DateCreated = reply.DateCreated,
                                  .CreatorId = PelmoraPlayer::GetUserId(),
                                  .LastSenderId = PelmoraPlayer::GetUserId(),
                                  .LastSenderAvatar = me.AvatarUrl});
          })
      .OnFailure([fail](const CloudCall::Failure& failure) { fail(FailureText(failure)); })
      .Send();
}

void AddMessageToThread(const QString& threadId, const QString& message,
                        Callback<const ThreadMessage&> onComplete, StringCallback onFailed) {
  // Unlike the create call, this one logs its failures even when UseDebugLogging is off.
  const auto fail = [onFailed](const QString& error) {
    Logger().LogError("[AddMessageToThread]: " + error);
    onFailed(error);
  };
  Progress("[AddMessageToThread]: " + threadId);
  CloudCall("AddThreadMessage_V2")
      .CachedToken()
      .Timeout(60)
      .Field("threadId", threadId)
      .Field("message", message)
      .Field("bubbleIndex", ChatLooks::EquippedBubble())
      .Field("fontColorIndex", ChatLooks::EquippedFontColor())
      .GameVersion()
      .OnRecord<AddNewMessageResponse>(
          201, {},
          [onComplete](const AddNewMessageResponse& reply) {
            Progress("[AddMessageToThread]: added " + reply.Message.MessageId);
            onComplete(reply.Message);
          })
      .OnReply(
          kClosed, {},
          [fail](const CloudCall::Reply& reply) {
            // The body only serves the log, and one that does not parse is logged as "Failed". The
            // caller gets "218" either way, so it can tell a closed thread by comparing with
            // kClosed.
            const auto body = FromJsonText<AddNewMessageResponse>(reply.body);
            Logger().LogError("[AddMessageToThread]: refused, status " +
                              RequestStatus::Name(body ? body->Status : RequestStatus::Failed));
            fail(QString::number(kClosed));
          })
      .OnFailure([fail](const CloudCall::Failure& failure) { fail(FailureText(failure)); })
      .Send();
}

}  // namespace ChatThreadsMan
