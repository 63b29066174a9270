#pragma once

#include <QString>
#include <vector>

#include "base/social/chat_records.h"
#include "engine/callback.h"
#include "engine/record.h"
#include "game/common/chat_limits.h"

// The messages that this device hides because the player reported them, in any conversation.
struct NewThreadReportingInfo {
  std::vector<QString> ThreadIds;
  RECORD(NewThreadReportingInfo, ThreadIds)
};

namespace NewThreadReporting {

inline constexpr auto kSetting = "ReportedThreadsId";

// The list only grows.
void Add(const QString& messageId);
bool IsReported(const QString& messageId);

}  // namespace NewThreadReporting

// Posting to the public chat or a guild's. The server names the sender from the token; the new
// message reaches every screen, the sender's too, through the conversation's newest message.
namespace NewChatThreadsMan {

inline constexpr auto kPublicChat = "public_chat";
// What the server takes, and so what the input field allows.
inline constexpr int kLongestMessage = common::kLongestChatMessage;

// Whether the player may write in the chats open to all: a guest is offered to link the account,
// and while onboarding is on a player below the chat's level is told `levelText` and the level.
bool MayWrite(const QString& levelText);
// Logs the run's first post to any chat.
void NoteFirstPost();

// `onFailed` gets the server's status, or 0 when none came.
void AddMessageToThread(const QString& threadId, const QString& message, VoidCallback onComplete,
                        IntegerCallback onFailed);

}  // namespace NewChatThreadsMan

// The sender's cosmetics as a message names them; an index that is missing or beyond the
// catalogue's list reads as its first entry.
namespace ChatLooks {

int Checked(int index, int count);
// The catalogue indices of the player's equipped bubble and font colour, which a post sends; one
// that the catalogue lacks is sent as its first entry.
int EquippedBubble();
int EquippedFontColor();

}  // namespace ChatLooks
