#pragma once

#include <string>
#include <string_view>

#include "server/database/path.h"

namespace server {

struct Call;
class Fields;
class Player;
struct Services;

// A key for a new message, which sorts in the order of writing.
std::string NewMessageId(Services& services);
// A bubble's or font colour's index from the form, of the catalogue's `list`: an item that the
// caller does not hold, or anything but a number from 0, reads as 0, the default.
int CosmeticIndex(const Call& call, std::string_view name, const char* list);
// Refuses guests (230) and, while onboarding is on, players below the chat's level (231): what
// everyone may read, they may not yet write.
void CheckMayPostPublicly(const Call& call, const Player& sender);

// "Chat-Threads/Messages_V3/<conversation>": the public chat's, or a guild's under its id.
Path ChatConversation(const std::string& conversation);

// Keeps the message in the conversation's history, which stays bounded, and makes it the newest;
// answers its id.
std::string PostInChat(Services& services, const Player& sender, const std::string& conversation,
                       const std::string& text, int bubble, int fontColor);

}  // namespace server
