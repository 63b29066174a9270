/*
 * Opens the threads chat by handing over to ChatThreadUi's static Open.
 */
#include "social/chat/threads/threads_developer_entry.h"

#include "social/chat/threads/chat_thread_ui.h"

void ThreadsDeveloperEntry::Open() { ChatThreadUi::Open(); }
