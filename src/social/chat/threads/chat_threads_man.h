#pragma once

#include "engine/callback.h"
#include "game/common/chat_limits.h"
#include "social/chat/threads/thread_records.h"

// The two calls of the threads chat: opening a thread and posting in one. Each reports through
// exactly one of its callbacks; a failure carries the transport's error text, the name of the
// server's status, or the reply's status number.
namespace ChatThreadsMan {

// What the title and the post inputs take, and the server too.
inline constexpr int kShortestTitle = common::kShortestThreadTitle;
inline constexpr int kLongestTitle = common::kLongestThreadTitle;
inline constexpr int kLongestMessage = common::kLongestChatMessage;
// The thread is gone or takes no posts.
inline constexpr int kClosed = 218;

// When on, the calls log their progress, and the create call its failures.
inline bool UseDebugLogging = false;

// The new thread is built here from the reply: no post yet, open to posts, by the local player.
void CreateChatThread(const QString& title, Callback<const ChatThread&> onComplete,
                      StringCallback onFailed);
void AddMessageToThread(const QString& threadId, const QString& message,
                        Callback<const ThreadMessage&> onComplete, StringCallback onFailed);

}  // namespace ChatThreadsMan
